// Example scripts, for a writer to start from.
#include <random>

#include "dialogue/dialogue_commands.h"

namespace Velmora::DialogueCommands {

// An example need not repeat, so this source is not the game's seeded one.
int DrawAnyIndex(int count) {
    // The distribution needs a lower bound that is not above the upper one: a `count` of 0 would
    // ask for 0 to -1.
    if (count <= 0) return 0;
    // Static, so it is seeded once and later draws go on along the same sequence.
    static std::mt19937 source{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(source);
}

namespace {

// Collects script text through chained calls that append and return the same object. It only
// refers to the settings and the cast, so both must outlive it.
struct Script {
    const DialogueSettings& settings;
    const Cast& cast;
    std::string text;

    Script& Line(View command, View words) { return Add(WriteCommand(settings, command, words, false)); }
    Script& Branch(View name) { return Add(WriteCommand(settings, settings.COMMAND_BRANCH, name, true)); }
    // Draws a speaker anew for each line and writes the actor's name as the command. With no
    // actors, or an index outside the list, `at` throws `std::out_of_range`.
    Script& Say(View words) {
        return Line(cast.actors.at(cast.drawIndex(static_cast<int>(cast.actors.size()))), words);
    }
    Script& Gap() { return Add("\n"); }

    Script& AllSay(View words) {
        for (const std::string& actor : cast.actors) Line(actor, words);
        return *this;
    }

    // Takes the lists by value because `WriteListCommand` removes the entries that it writes as
    // free text.
    Script& List(View command, Texts parent, std::vector<Texts> children, bool wrapsFirst) {
        return Add(WriteListCommand(settings, command, parent, children, wrapsFirst)).Gap();
    }

    // Child lines come out as "Go to branch_one {branch_one}". The caller has to write the two
    // branches under these same names.
    Script& OpeningChoice() {
        Branch(settings.START).Say("Let's choose!");
        return List(settings.COMMAND_CHOICES, {"Title here"},
                    {Texts{"Go to branch_one ", "branch_one"}, Texts{"Go to branch_two ", "branch_two"}}, true);
    }

    Script& Add(View more) {
        text += more;
        return *this;
    }
};

}  // namespace

// `Say` returns a reference, so `text` is copied out before the temporary `Script` ends with the
// statement.
std::string GenerateDialogueSimple(const DialogueSettings& settings, const Cast& cast) {
    return Script{settings, cast}.Branch(settings.START).Say("Hello, World!").text;
}

std::string GenerateDialogueMultiBranches(const DialogueSettings& settings, const Cast& cast) {
    Script script{settings, cast};
    script.Branch(settings.START).AllSay("Hello, World!");
    script.Branch("branch_one").AllSay("We're in branch_one");
    return script.text;
}

std::string GenerateDialogueChoices(const DialogueSettings& settings, const Cast& cast) {
    Script script{settings, cast};
    script.OpeningChoice();
    script.Branch("branch_one").Say("We are in branch_one").Gap();
    script.Branch("branch_two").Say("We are in branch_two");
    return script.text;
}

std::string GenerateComplex(const DialogueSettings& settings, const Cast& cast) {
    Script script{settings, cast};
    script.OpeningChoice();

    script.Branch("branch_one").Line(settings.COMMAND_ONCE, "branch_two");
    script.Say("We are in branch_one, but only for one time");
    script.Line(settings.COMMAND_SET, "int_liar += 1").Line(settings.COMMAND_GOTO, settings.START).Gap();

    script.Branch("branch_two").Say("We are in branch_two");
    // With two parent entries and the first left bare, the command line reads "[URGENT] Title
    // here{2}" and the first child line "Let's go to branch_one{branch_one}{speed:3}{color:red}".
    script.List(
        settings.COMMAND_URGENT, Texts{"Title here", "2"},
        {Texts{"Let's go to branch_one", "branch_one", "speed:3", "color:red"},
         Texts{"Let's visit branch_three", "branch_three", "int_liar < 2", "speed:1"}, Texts{"DONE", "branch_four"}},
        false);

    script.Branch("branch_three").Say("We are in branch_three, let go to branch_two");
    script.Line(settings.COMMAND_GOTO, "branch_two").Gap();
    script.Branch("branch_four").Say("Finish!");
    return script.text;
}

}  // namespace Velmora::DialogueCommands
