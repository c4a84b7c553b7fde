// What a quest can show the player when it becomes the current one. The first look at the drill, the lift, the tent or
// the upgrade pad also reveals it.
#pragma once

#include "model/missions/tutorial_quest_definition.h"

namespace Velmora {

struct TQResponse_FocusToUpgradeButtonPlayerPickaxe final : ATQStartResponseAttribute {
    void OnTutorialQuestStarted(Ref<TutorialQuestDefinition>, GameEvent& gameEvent) override;
};

/// A response that may aim the guide arrow, and takes it away when its quest is cleared.
struct APointingResponse : ATQStartResponseAttribute {
    void OnTutorialQuestEnded(Ref<TutorialQuestDefinition>, GameEvent& gameEvent) override;
};

struct TQResponse_LookDrill final : APointingResponse {
    void OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) override;
};

struct TQResponse_LookElevatorElevator final : APointingResponse {
    void OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) override;
};

struct TQResponse_LookOre final : APointingResponse {
    Ref<DropItemAttribute> stoneDropitem;
    /// The camera flies to the stone.
    bool isForce = false;

    void OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) override;
    void Describe(Fields& fields) override { fields("stoneDropitem", stoneDropitem)("isForce", isForce); }
};

struct TQResponse_LookTent final : APointingResponse {
    void OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) override;
};

struct TQResponse_LookUpgradeArea final : APointingResponse {
    void OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) override;
};

struct TQResponse_PopTent final : APointingResponse {
    void OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) override;
};

}  // namespace Velmora
