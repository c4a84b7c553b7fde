/*
 * Turns dialogue scripts into commands and commands back into scripts, and compares the results as
 * plain text and lists. Reading splits a script into a name in square brackets, free text and
 * parameters in braces; list commands add child lines with parameters of their own. Several tests
 * write a script and read it back, so a change to one side shows up against the other. All of them
 * share one set of default settings, which must stay unchanged.
 */
#include <gmock/gmock.h>

#include "dialogue/dialogue_commands.h"
#include "dialogue/dialogue_data.h"

namespace Velmora::DialogueCommands {
namespace {

using testing::ElementsAre;

const DialogueSettings settings;

TEST(Dialogue, ReadsFreeTextAndParameters) {
    // Free text becomes the first parameter, and text before the first command is dropped. In the
    // third case the empty braces make the rest count as free text, so the braces vanish and both
    // spaces remain.
    const std::pair<View, Texts> cases[] = {
        {"[A] Hello {speed: 3} {red}", {"Hello", "speed: 3", "red"}},
        {"[A] box {o}", Texts{"box", "o"}},
        {"[A] hi {} {x}", {"hi  x"}},
        {"intro [A] hi", {"hi"}},
    };
    for (const auto& [text, parameters] : cases) {
        const std::vector<Command> commands = ReadCommands(settings, text);
        ASSERT_EQ(commands.size(), 1u) << text;
        EXPECT_EQ(commands[0].name, "A");
        EXPECT_EQ(commands[0].parameters, parameters) << text;
    }
    const Command command = ReadCommand(settings, cases[0].first);
    // The name is matched without regard to case. By position, a named parameter yields the
    // fallback but still takes up its place, so "red" is found at 2 and not at 1.
    EXPECT_EQ(command.GetParameter(settings, "SPEED", 0, "none"), "3");
    EXPECT_EQ(command.GetParameter(settings, 1, "none"), "none");
    EXPECT_EQ(command.GetParameter(settings, 2, "none"), "red");
}

TEST(Dialogue, AWrittenScriptReadsBack) {
    // Replaces the random draw by one that picks the last choice, so the script is the same on
    // each run.
    const std::string script = GenerateComplex(settings, {[](int count) { return count - 1; }});
    const auto branches = ReadCommandsByGroups(settings, script, settings.COMMAND_BRANCH);
    ASSERT_EQ(branches.size(), 5u);
    EXPECT_EQ(branches[4][1].name, "ActorB");
    EXPECT_THAT(branches[1][3].parameters, ElementsAre("int_liar += 1"));

    const ListCommand urgent = ConvertToListCommand(branches[2][2], settings, true);
    EXPECT_THAT(urgent.parameters, ElementsAre("Title here", "2"));
    EXPECT_THAT(urgent.childParameters.at(2), ElementsAre("DONE", "branch_four"));
    // The name decides here, as position 9 lies past the end.
    EXPECT_EQ(urgent.GetChildParameter(settings, 0, "color", 9, ""), "red");
    EXPECT_EQ(urgent.GetChildParameter(3, 0, "none"), "none");

    // A parameter with an empty name is written as free text, and a named one as "to: end" in
    // braces.
    std::vector<Parameters> children{{{"", "Yes"}, {"to", "end"}}};
    const Command bare = ReadCommand(settings, WriteListCommand(settings, "CHOICES", {}, children));
    EXPECT_THAT(ConvertToListCommand(bare, settings, false).childParameters,
                ElementsAre(ElementsAre("Yes", "to: end")));
}

TEST(Dialogue, WritersReverseParametersAndTakeFreeTextFromTheList) {
    // The list is written from back to front, and the empty text is skipped.
    EXPECT_EQ(WriteParameters(settings, Texts{"a", "", "b"}), "{b}{a}");
    Texts parameters{"Hi", "x"};
    EXPECT_EQ(WriteCommand(settings, "A", parameters, false), "[A] Hi\n{x}\n");
    // The writer took "Hi" out of the caller's list to use it as free text, so a caller cannot
    // reuse the list as it was.
    EXPECT_THAT(parameters, ElementsAre("x"));

    Texts parent{"Title"};
    std::vector<Texts> children{{"Go", "b"}};
    // The title stays in braces, while the child's first text becomes the start of its line.
    EXPECT_EQ(WriteListCommand(settings, "C", parent, children, false), "[C] {Title}\nGo{b}\n");
}

TEST(Dialogue, AnExampleWithoutAChosenDrawHasOneOfTheDefaultActorsSpeak) {
    // With no draw given, either of the two default actors may be picked, so both results are
    // accepted.
    EXPECT_THAT(GenerateDialogueSimple(settings, {}), testing::AnyOf("[BRANCH] {START}\n[ActorA] Hello, World!\n",
                                                                     "[BRANCH] {START}\n[ActorB] Hello, World!\n"));
}

TEST(Dialogue, MalformedTextIsAnError) {
    // The first closing brace has no opening one before it.
    EXPECT_THROW(ReadCommand(settings, "[A] oh} {x}"), std::out_of_range);
    for (const char* text : {"[A] no braces", "[A] {open", "[A] {x} tail"})
        EXPECT_THROW(ConvertToListCommand({"A", {}, text}, settings, true), std::out_of_range) << text;
    // Here the braces that follow the child's text are what cannot be read.
    EXPECT_THROW(ConvertToListCommand({"A", {}, "[A] {x} line {y}"}, settings, false), std::out_of_range);
    // A negative index throws instead of giving the fallback.
    EXPECT_THROW(ListCommand{}.GetChildParameter(-1, 0, ""), std::out_of_range);
}

TEST(Dialogue, ComparisonTokensMatchWhole) {
    using namespace DialogueData;
    EXPECT_EQ(Condition({}, ">=", "", settings).checkKey, CheckKey::GreaterOrEqual);
    // The leading space is not trimmed, so the token matches nothing and the key stays unassigned.
    EXPECT_EQ(Condition({}, " >=", "", settings).checkKey, CheckKey::Unassigned);
}

}  // namespace
}  // namespace Velmora::DialogueCommands
