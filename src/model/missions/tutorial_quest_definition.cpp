/*
 * Describes tutorial quests and the chains they form, and finds a quest's place in a chain.
 */
#include "model/missions/tutorial_quest_definition.h"

namespace Velmora {

void TutorialQuestDefinition::Describe(Fields& fields) {
    // The mission's fields come first, so a quest is authored like a mission with two more
    // settings.
    AMissionDefinition::Describe(fields);
    fields("isUseTutorialArrow", isUseTutorialArrow)("actOnStarted", actOnStarted);
}

int TutorialQuestImplementations::IndexOf(Ref<AMissionDefinition> quest) const {
    // Matches the reference, not the `id` field. In a chain of three, the second quest gives 1.
    const auto found = std::find(questLists.begin(), questLists.end(), quest);
    return found == questLists.end() ? -1 : static_cast<int>(found - questLists.begin());
}

void FloorQuestImplementations::Describe(Fields& fields) { fields("questLists", questLists); }

void FloorQuestImplementations::Validate(std::vector<std::string>& problems) {
    if (questLists.empty()) problems.push_back("A chain needs at least one quest.");
}

}  // namespace Velmora
