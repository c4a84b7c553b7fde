/*
 * Finds tokens by position and builds new strings from what lies around them. Searches report a
 * miss as none. The loops that take a text apart work on their own copy, from which Cut removes
 * one stretch after another. Cut also trims what is left, so a position is good only until the
 * next cut, and each round has to search again. No state is kept between calls.
 */
#include "base/utility/string_utility.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "base/log.h"

namespace Velmora::StringUtility {
namespace {

constexpr size_t none = View::npos;

/// An empty token is never found, so that no loop over tokens can stand still.
size_t Find(View text, View token, size_t from = 0, bool caseSensitive = true) {
    if (token.empty()) return none;
    // ToLower changes letters one for one and keeps the length, so a position found in the lowered
    // copies also holds in the text itself.
    return caseSensitive ? text.find(token, from) : ToLower(text).find(ToLower(token), from);
}

int Count(View text, View token) {
    int count = 0;
    // Moving on by one character counts overlapping tokens too: "aa" occurs twice in "aaa".
    for (size_t at = Find(text, token); at != none; at = Find(text, token, at + 1)) ++count;
    return count;
}

/// Takes a stretch out of `text`, trims what is left, and gives the stretch.
std::string Cut(std::string& text, size_t start, size_t end) {
    // An end of none is allowed: the length is then larger than what is left, and substr stops at
    // the end of the text.
    std::string stretch = text.substr(start, end - start);
    text = Trim(text.erase(start, stretch.size()));
    return stretch;
}

std::string ExtractAt(size_t open, View text, View openToken, View closeToken, View defaultValue, bool isQuiet) {
    // Searching from one past the opening position lets the same character open and close: in "a
    // *b*" the opening is at 2, the closing at 4, and the result is "b".
    const size_t close = open == none ? none : Find(text, closeToken, open + 1);
    if (close == none) {
        const View missing = open == none ? openToken : closeToken;
        if (!isQuiet) Log::Info("[StringUtility] ExtractByTokens: cannot find '{}' in this text:\n{}", missing, text);
        return {};
    }
    const size_t start = open + openToken.size();
    // A closing token can be found inside a longer opening one. The length would then wrap around
    // to a huge number, so this has to be ruled out before the subtraction.
    if (close < start) {
        if (!isQuiet) Log::Info("[StringUtility] ExtractByTokens: Length is less than zero in this text:\n{}", text);
        return {};
    }
    const std::string found = Trim(text.substr(start, close - start));
    return found.empty() ? std::string(defaultValue) : found;
}

void LogTextBeforePieces(View splitToken, View rest, View text) {
    Log::Info(
        "[StringUtility] SeparateToList: expecting another '{}'\n in this text: {}\n\nLocated inside this text:\n{}",
        splitToken, rest, text);
}

/// The next split token that the validator follows with no escaper in between.
size_t FindValidated(View text, size_t from, View splitToken, View validatorToken, const Pieces& escaperTokens) {
    for (size_t split = Find(text, splitToken, from); split != none;) {
        const size_t inside = split + splitToken.size();
        const size_t validator = Find(text, validatorToken, inside);
        // With no validator after this token there is none after a later one either, so the search
        // can end here.
        if (validator == none) break;
        const View between = text.substr(inside, validator - inside);
        const auto escaper =
            std::ranges::find_if(escaperTokens, [&](View token) { return Find(between, token) != none; });
        if (escaper == escaperTokens.end()) return split;
        // An escaper rules this token out, and the search goes on behind it. In "x#a b:#c:" with
        // "#", ":" and a blank as escaper, the token at 1 fails on "a b", the search resumes at 4,
        // and the token at 6 is the result.
        split = Find(text, splitToken, inside + Find(between, *escaper) + escaper->size());
    }
    return none;
}

}  // namespace

std::string Trim(View text) {
    constexpr View blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    // A text of blanks alone has no first character to keep and must leave before the length is
    // worked out. For " ab " the first is 1 and the last 2, which gives a length of 2.
    return first == none ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::string ToLower(View text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return lower;
}

Pieces Split(View text, char separator) {
    // Starting with one empty piece keeps back() valid. An empty text therefore gives one empty
    // piece, and "a,,b," gives "a", "", "b" and "".
    Pieces pieces(1);
    for (char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::string ReplaceFirst(View text, View search, View replace) {
    std::string result(text);
    if (const size_t at = Find(text, search); at != none) result.replace(at, search.size(), replace);
    return result;
}

std::string ReplaceFirst(View text, const Pieces& searches, View replace) {
    std::string result(text);
    // Each search runs on the result of the one before, so the order counts, and a later search
    // can match text that an earlier replacement put in.
    for (View search : searches) result = ReplaceFirst(result, search, replace);
    return result;
}

std::string ReplaceTokens(View text, View oldOpenToken, View oldCloseToken, View newOpenToken, View newCloseToken) {
    std::string result(text);
    // The bound matters only when a new token contains an old one.
    for (int pairs = Count(text, oldOpenToken); pairs > 0 && Find(result, oldOpenToken) != none; --pairs) {
        // The opening token is swapped first, so that when both old tokens are the same the next
        // one found is the closing one: "a *b*" becomes "a <i>b*" and then "a <i>b</i>".
        result = ReplaceFirst(result, oldOpenToken, newOpenToken);
        if (Find(result, oldCloseToken) == none) {
            Log::Info("Expecting another: {} in this text: {}", oldCloseToken, text);
            break;
        }
        result = ReplaceFirst(result, oldCloseToken, newCloseToken);
    }
    return result;
}

std::string RemoveByTokens(View text, View openToken, View closeToken, int count) {
    std::string rest(text);
    // The counter starts at 0 and goes up, so a negative count does not stop it and the loop ends
    // at a missing token instead.
    for (int removed = 0; removed != count; ++removed) {
        const size_t open = Find(rest, openToken);
        if (open == none) break;
        // This search starts at the beginning and not at the opening token, so that a closing
        // token that comes too early is noticed below.
        const size_t close = Find(rest, closeToken);
        if (close == none) {
            Log::Info("[StringUtility] RemoveByTokens: expecting another '{}' in this text:\n{}", closeToken, rest);
            break;
        }
        if (close < open)
            throw std::out_of_range(fmt::format("'{}' comes before '{}' in: {}", closeToken, openToken, rest));
        // Only the outer ends are trimmed afterwards: "a [b] c" keeps both inner blanks between
        // "a" and "c".
        Cut(rest, open, close + closeToken.size());
    }
    return rest;
}

std::string Extract(View text, View openToken, View closeToken, View defaultValue, bool suppressWarning) {
    return ExtractAt(Find(text, openToken), text, openToken, closeToken, defaultValue, suppressWarning);
}

std::string ExtractLast(View text, View openToken, View closeToken, View defaultValue, bool suppressWarning) {
    return ExtractAt(text.rfind(openToken), text, openToken, closeToken, defaultValue, suppressWarning);
}

Pieces ExtractAll(View text, View openToken, View closeToken, View defaultValue, bool suppressWarning) {
    Pieces found;
    std::string rest(text);
    // Extract reads the first stretch and RemoveByTokens then drops it, which moves the loop on.
    // "[a] [b]" gives "a", leaves "[b]", gives "b" and leaves nothing. Ending on an empty rest
    // avoids a last search that would log a missing token.
    do {
        std::string next = Extract(rest, openToken, closeToken, defaultValue, suppressWarning);
        if (next.empty()) break;
        found.push_back(std::move(next));
        rest = RemoveByTokens(rest, openToken, closeToken, 1);
    } while (!rest.empty());
    return found;
}

std::vector<int> IndexesOf(View text, View target) {
    constexpr size_t most = 251;
    std::vector<int> indexes;
    for (size_t at = Find(text, target); at != none && indexes.size() < most; at = Find(text, target, at + 1))
        indexes.push_back(static_cast<int>(at));
    return indexes;
}

Pieces SplitAfterToken(View text, View splitToken, bool suppressWarning, bool caseSensitive) {
    Pieces pieces;
    for (std::string rest(text); rest.size() >= 2;) {
        const size_t start = Find(rest, splitToken, 0, caseSensitive);
        if (start == none) {
            if (!suppressWarning) LogTextBeforePieces(splitToken, rest, text);
            break;
        }
        // The piece runs to the next token, or to the end without one. "xy #a #b" gives "#a" and
        // "#b", while "xy" stays in the rest until a round finds no token in it and logs it.
        pieces.push_back(Trim(Cut(rest, start, Find(rest, splitToken, start + splitToken.size(), caseSensitive))));
    }
    return pieces;
}

Pieces SplitAfterToken(View text, View splitToken, View validatorToken, const Pieces& escaperTokens,
                       bool suppressWarning) {
    Pieces pieces;
    for (std::string rest(text); !rest.empty();) {
        const size_t start = Find(rest, splitToken);
        if (start == none) {
            if (!suppressWarning) LogTextBeforePieces(splitToken, rest, text);
            break;
        }
        // The first token begins a piece untested; only the one that would end the piece is
        // validated. With "#", ":" and a blank as escaper, "#a:1 #b #c:2" gives "#a:1 #b" and
        // "#c:2".
        const size_t end = FindValidated(rest, start + splitToken.size(), splitToken, validatorToken, escaperTokens);
        pieces.push_back(Trim(Cut(rest, start, end)));
    }
    return pieces;
}

Pieces SplitBeforeToken(View text, View splitToken, bool suppressWarning, bool caseSensitive) {
    Pieces pieces;
    std::string rest(text);
    // What follows the last token is no piece: "a;b;c" gives "a;" and "b;", and "c" is only
    // logged.
    for (size_t at; (at = Find(rest, splitToken, 0, caseSensitive)) != none;)
        pieces.push_back(Trim(Cut(rest, 0, at + splitToken.size())));
    if (!rest.empty() && !suppressWarning)
        Log::Info(
            "[StringUtility] SeparateToList: expecting another '{}' in this text:\n{}\n\nLocated inside this text:\n{}",
            splitToken, rest, text);
    return pieces;
}

std::pair<std::string, std::string> SplitHalf(View text, View splitToken, int startIndex, SeparateByTokenMode mode) {
    // A start index past the end makes substr throw std::out_of_range. So does a negative one,
    // which turns into a huge unsigned number.
    const View rest = text.substr(startIndex);
    const size_t start = Find(rest, splitToken);
    if (start == none) return {};
    const size_t end = start + splitToken.size();
    // The mode moves just one of the two cuts. "key=value" gives "key" and "value", "key=" and
    // "value", or "key" and "=value".
    return {std::string(rest.substr(0, mode == SeparateByTokenMode::IncludeTokenInItem1 ? end : start)),
            std::string(rest.substr(mode == SeparateByTokenMode::IncludeTokenInItem2 ? start : end))};
}

std::optional<Pieces> SplitEsc(View text, View splitToken, View escaperOpeningToken, View escaperClosingToken) {
    if (text.empty()) return std::nullopt;
    // A position is escaped when an escaper is still open before it: an odd count if one token
    // does both jobs, unequal counts otherwise. Empty escapers count as 0 and escape nothing.
    const auto endsEscaped = [&](View before) {
        const int opened = Count(before, escaperOpeningToken);
        return escaperOpeningToken == escaperClosingToken ? opened % 2 != 0
                                                          : opened != Count(before, escaperClosingToken);
    };
    Pieces pieces;
    for (std::string rest(text); !rest.empty();) {
        // Counting can start anew in each rest, because a cut is made only where the escapers
        // before it balance. In a,"b,c",d with quotes as escapers, the comma after b has one quote
        // before it in the rest and is passed over.
        size_t split = Find(rest, splitToken);
        while (split != none && endsEscaped(View(rest).substr(0, split))) split = Find(rest, splitToken, split + 1);
        pieces.push_back(rest.substr(0, split));
        if (split == none) break;
        // Blanks after a separator stay with the next piece; only those at the very end go.
        rest.erase(0, split + splitToken.size());
        // For a rest of blanks alone the search gives npos, and adding 1 wraps to 0, so everything
        // is erased and the loop ends without an empty last piece.
        rest.erase(rest.find_last_not_of(" \t\n\v\f\r") + 1);
    }
    return pieces;
}

std::string GetHex(View text) {
    std::string hex;
    for (unsigned char byte : text) hex += fmt::format("{}{:02X}", hex.empty() ? "" : "-", byte);
    return hex;
}

std::string GetString(View hex) {
    std::string digits(hex);
    std::erase(digits, '-');
    std::string text;
    for (size_t at = 0; at + 1 < digits.size(); at += 2) {
        const char* pair = digits.data() + at;
        unsigned char byte = 0;
        // from_chars stops at the first character that is no digit and would accept "6g" as 6, so
        // the end pointer is compared as well. Two digits reach at most 255 and fit the byte.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            throw std::invalid_argument(fmt::format("not hexadecimal: {}", hex));
        text += static_cast<char>(byte);
    }
    return text;
}

}  // namespace Velmora::StringUtility
