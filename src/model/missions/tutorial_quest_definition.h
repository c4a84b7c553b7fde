// The quests that lead the player through a floor, one after another.
#pragma once

#include <vector>

#include "model/missions/mission_definition.h"

namespace Velmora {

/// Points the player at something while a quest is the current one.
struct ATQStartResponseAttribute : Object {
    virtual void OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) = 0;
    virtual void OnTutorialQuestEnded(Ref<TutorialQuestDefinition>, GameEvent&) {}
};

struct TutorialQuestDefinition : AMissionDefinition {
    /// The responses also aim the guide arrow at their target.
    bool isUseTutorialArrow = false;
    std::vector<Union<ATQStartResponseAttribute>> actOnStarted;

    void Describe(Fields& fields) override;
};

struct TutorialQuestImplementations {
    std::vector<Ref<TutorialQuestDefinition>> questLists;

    /// -1 for a quest that is not in the chain.
    int IndexOf(Ref<AMissionDefinition> quest) const;
};

/// The chain of one floor.
struct FloorQuestImplementations : Asset, TutorialQuestImplementations {
    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora
