// Slicing text at tokens. Searches compare bytes, from the left. A missing token is written to the ordinary log and
// gives an empty or partial result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::StringUtility {

using View = std::string_view;
using Pieces = std::vector<std::string>;

/// Where `SplitHalf` puts the token.
enum class SeparateByTokenMode { ExcludeToken, IncludeTokenInItem1, IncludeTokenInItem2 };

/// Without white space at either end.
std::string Trim(View text);
/// Of ASCII letters.
std::string ToLower(View text);
/// Cuts at every separator, and keeps empty pieces.
Pieces Split(View text, char separator);

std::string ReplaceFirst(View text, View search, View replace);
std::string ReplaceFirst(View text, const Pieces& searches, View replace);
/// Swaps pairs of tokens for others: "a *b*" becomes "a <i>b</i>". The new tokens must not contain the old ones.
std::string ReplaceTokens(View text, View oldOpenToken, View oldCloseToken, View newOpenToken, View newCloseToken);

/// Removes up to `count` stretches with their tokens, or all for a negative count. Throws `std::out_of_range` when a
/// closing token comes before the first opening one.
std::string RemoveByTokens(View text, View openToken, View closeToken, int count = 1);

/// The trimmed text between the first opening token and the next closing one. `defaultValue` stands in for an empty
/// stretch, but not for a missing one.
std::string Extract(View text, View openToken, View closeToken, View defaultValue = {}, bool suppressWarning = false);
std::string ExtractLast(View text, View openToken, View closeToken, View defaultValue = {},
                        bool suppressWarning = false);
/// Stops at the first empty result. Throws as `RemoveByTokens` does.
Pieces ExtractAll(View text, View openToken, View closeToken, View defaultValue = {}, bool suppressWarning = false);

/// Overlapping occurrences included, and at most 251.
std::vector<int> IndexesOf(View text, View target);

/// The trimmed pieces that each begin with the token.
Pieces SplitAfterToken(View text, View splitToken, bool suppressWarning = false, bool caseSensitive = true);
/// Here a token begins a new piece only when `validatorToken` follows it with no escaper in between.
Pieces SplitAfterToken(View text, View splitToken, View validatorToken, const Pieces& escaperTokens,
                       bool suppressWarning);
/// The trimmed pieces that each end with the token.
Pieces SplitBeforeToken(View text, View splitToken, bool suppressWarning = false, bool caseSensitive = true);
/// The text from `startIndex` on, before and after the token; two empty texts without one.
std::pair<std::string, std::string> SplitHalf(View text, View splitToken, int startIndex = 0,
                                              SeparateByTokenMode mode = SeparateByTokenMode::ExcludeToken);
/// Cuts at the tokens that lie outside escaped stretches. Nothing for an empty text.
std::optional<Pieces> SplitEsc(View text, View splitToken, View escaperOpeningToken, View escaperClosingToken);

/// "abc" is "61-62-63".
std::string GetHex(View text);
/// The reverse. Throws `std::invalid_argument` for anything but dashes and hexadecimal digits.
std::string GetString(View hex);

}  // namespace Velmora::StringUtility
