/*
 * Passes the start of a tutorial quest, and for pointing responses its end, on as game events, and
 * touches neither scene nor arrow itself. The responses that can show the arrow hand over the
 * quest's own isUseTutorialArrow, so the quest's data decides on it.
 */
#include "systems/missions/quest_responses.h"

#include "model/game_event.h"

namespace Velmora {

void TQResponse_FocusToUpgradeButtonPlayerPickaxe::OnTutorialQuestStarted(Ref<TutorialQuestDefinition>,
                                                                          GameEvent& gameEvent) {
    gameEvent.onUpgradeCanvasFocusToUpgradeButtonPlayerPickaxe();
}

// Raised without asking whether the quest used the arrow. The pointing responses below inherit it,
// so each defines only its start.
void APointingResponse::OnTutorialQuestEnded(Ref<TutorialQuestDefinition>, GameEvent& gameEvent) {
    gameEvent.onRemoveTutorialArrow();
}

void TQResponse_LookOre::OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) {
    // stoneDropitem and isForce are this response's own fields, the ones Describe lists; only the
    // arrow flag is the quest's.
    gameEvent.onTutorialTargetResource(stoneDropitem, quest->isUseTutorialArrow, isForce);
}

void TQResponse_LookDrill::OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) {
    gameEvent.onTutorialLookAtDrill(quest->isUseTutorialArrow);
}

void TQResponse_LookElevatorElevator::OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) {
    gameEvent.onTutorialLookElevator(quest->isUseTutorialArrow);
}

void TQResponse_LookTent::OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) {
    gameEvent.OnTutorialLookSpawner(quest->isUseTutorialArrow);
}

void TQResponse_LookUpgradeArea::OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) {
    gameEvent.OnTutorialLookAtUpgradeArea(quest->isUseTutorialArrow);
}

void TQResponse_PopTent::OnTutorialQuestStarted(Ref<TutorialQuestDefinition> quest, GameEvent& gameEvent) {
    gameEvent.onTutorialSpawnSpawner(quest->isUseTutorialArrow);
}

}  // namespace Velmora
