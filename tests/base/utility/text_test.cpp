/*
 * Covers the text helpers: taking out stretches between two tokens, splitting, hex conversion and
 * CSV reading. Most cases sit at the edges, such as missing or misplaced tokens, empty stretches
 * and nesting. Depending on the helper, such input gives a default, a log entry or an exception,
 * and the tests fix which one.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/utility/csv_reader.h"
#include "base/utility/string_utility.h"

namespace Velmora {
namespace {

using namespace StringUtility;
using testing::ElementsAre;
using testing::Pair;

TEST(StringUtility, ExtractsAndRemovesStretches) {
    EXPECT_EQ(Extract("[SAY] hi { x }", "{", "}"), "x");
    // A stretch of blanks is trimmed to nothing and then counts as not found.
    EXPECT_EQ(Extract("{ }", "{", "}", "none"), "none");
    EXPECT_EQ(Extract("{a", "{", "}", "none", true), "");
    EXPECT_EQ(Extract("/d/", "/d/", "/", "", true), "");
    EXPECT_EQ(ExtractLast("{a}{b}", "{", "}"), "b");
    // Collecting ends at the first empty stretch, so c is not reached.
    EXPECT_THAT(ExtractAll("{a}{b}{}{c}", "{", "}"), ElementsAre("a", "b"));
    // The last argument limits how many stretches go; -1 removes them all. An opening token that
    // is never closed stays in the text.
    EXPECT_EQ(RemoveByTokens("x [a] y [b] z", "[", "]", 1), "x  y [b] z");
    EXPECT_EQ(RemoveByTokens("x [a] y [b] z [", "[", "]", -1), "x  y  z [");
}

TEST(StringUtility, AClosingTokenBeforeTheOpeningOneIsOutOfRange) {
    EXPECT_THROW(RemoveByTokens("a} {b}", "{", "}", -1), std::out_of_range);
    EXPECT_THROW(ExtractAll("}{b}", "{", "}"), std::out_of_range);
}

TEST(StringUtility, SplitsAtTokens) {
    EXPECT_THAT(SplitAfterToken("xa one Xb two", "x", true, false), ElementsAre("xa one", "Xb two"));
    EXPECT_THAT(SplitAfterToken("[A] x [y {p} [B] z [", "[", "]", {"{"}, false),
                ElementsAre("[A] x [y {p}", "[B] z ["));
    // Text after the last token belongs to no piece and is dropped.
    EXPECT_THAT(SplitBeforeToken("a; b; rest", ";", true), ElementsAre("a;", "b;"));
    EXPECT_THAT(*SplitEsc("a,'b,c', d", ",", "'", "'"), ElementsAre("a", "'b,c'", " d"));
    // The comma after b is two levels deep, so the nesting has to be counted; stopping at the
    // first closing token would split the outer group.
    EXPECT_THAT(*SplitEsc("(a,(b,c)),,d", ",", "(", ")"), ElementsAre("(a,(b,c))", "", "d"));
    // The search starts at index 4, and what lies before it is left out of the first half.
    EXPECT_THAT(SplitHalf("key:one:two", ":", 4), Pair("one", "two"));
    EXPECT_THAT(SplitHalf("a::b", "::", 0, SeparateByTokenMode::IncludeTokenInItem1), Pair("a::", "b"));
    EXPECT_THAT(SplitHalf("a::b", "::", 0, SeparateByTokenMode::IncludeTokenInItem2), Pair("a", "::b"));
    EXPECT_THAT(SplitHalf("ab", ":"), Pair("", ""));
    EXPECT_THAT(IndexesOf("aaa", "aa"), ElementsAre(0, 1));
}

TEST(StringUtility, LogsWhatItCouldNotPlace) {
    Object listener;
    Pieces lines;
    // Log::OnEntry is shared, so the handler is added with a local owner.
    Log::OnEntry().Add(&listener, [&](const LogEntry& entry) { lines.push_back(entry.message); });

    EXPECT_THAT(SplitAfterToken("[A] one [B] two", "["), ElementsAre("[A] one", "[B] two"));
    EXPECT_EQ(ReplaceTokens("a *b* c", "*", "*", "<i>", "</i>"), "a <i>b</i> c");
    EXPECT_THAT(lines, testing::IsEmpty());

    EXPECT_THAT(SplitAfterToken("intro [A] one", "["), ElementsAre("[A] one"));
    // The unclosed token is still replaced, and the missing partner is logged.
    EXPECT_EQ(ReplaceTokens("(a) (b", "(", ")", "<", ">"), "<a> <b");
    EXPECT_THAT(lines,
                ElementsAre(testing::HasSubstr("this text: intro\n"), "Expecting another: ) in this text: (a) (b"));
}

TEST(StringUtility, HexRoundTripsUtf8) {
    EXPECT_EQ(GetHex("a∞"), "61-E2-88-9E");
    // The lone digit at the end is half a byte and is ignored, unlike a character that is no hex
    // digit.
    EXPECT_EQ(GetString("61-E2-88-9E-6"), "a∞");
    EXPECT_THROW(GetString("6G"), std::invalid_argument);
}

TEST(CSVReader, KeepsQuotesAndEmptyCellsAcrossAllLineBreaks) {
    const char* text = "a,\"b,c\",d\r\n\n,,\rx\n";
    // The three kinds of line break each end a row. A blank line becomes a row with one empty
    // cell, while the final break adds no row.
    EXPECT_EQ(CSVReader::LoadCSVRevice(text), (CSVRows{{"a", "\"b,c\"", "d"}, {""}, {"", "", ""}, {"x"}}));
    EXPECT_THAT(CSVReader::LoadCSV(text)[0], ElementsAre("a", "\"b", "c\"", "d"));
    EXPECT_THAT(CSVReader::LoadCSV(""), testing::IsEmpty());
}

}  // namespace
}  // namespace Velmora
