// Dialogue scripts. The reader may refuse one with `std::out_of_range`, and in no other way.
#include <stdexcept>

#include "dialogue/dialogue_commands.h"
#include "fuzz/fuzz_target.h"

namespace Velmora {

using namespace DialogueCommands;

// Reads each input as a script by groups, looks up parameters on each command and on its list
// form, then gives the whole input to two lower readers. The seeds are four generated scripts.
std::vector<std::string> Fuzz::Seeds() {
    // Drawing the last index each time leaves nothing to chance in the choice.
    const Cast cast{.drawIndex = [](int limit) { return limit - 1; }};
    return {GenerateDialogueSimple({}, cast), GenerateDialogueMultiBranches({}, cast),
            GenerateDialogueChoices({}, cast), GenerateComplex({}, cast)};
}

void Fuzz::Check(const std::string& input) {
    static const DialogueSettings settings;
    try {
        for (const std::vector<Command>& group : ReadCommandsByGroups(settings, input, settings.COMMAND_BRANCH)) {
            for (const Command& command : group) {
                command.GetParameter(settings, "duration", 1, "");
                for (const bool parentHasParameters : {false, true})
                    ConvertToListCommand(command, settings, parentHasParameters)
                        .GetChildParameter(settings, 0, "condition", 1, "");
            }
        }
        // These two are reached only if the reading by groups did not throw.
        ReadParameters(settings, input);
        RemoveWrapperTokens(settings, input);
    } catch (const std::out_of_range&) {
    }
}

}  // namespace Velmora
