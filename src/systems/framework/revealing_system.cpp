/*
 * Supplies the steps of a reveal as separate helpers, which the derived system calls in the order
 * it needs.
 */
#include "systems/framework/revealing_system.h"

#include "model/components/player_input_component.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"

namespace Velmora {

bool ARevealingSystem::IsRevealed(Ref<TutorialQuestDefinition> quest) const {
    return !quest || gameEvent->onIsClearQuest(quest);
}

Routine ARevealingSystem::PopInIE(std::function<void(float)> setScale) const {
    gameEvent->PlayFlatSE(Tuning().tentSoundClip, true);
    co_await TweenSystem::Tween(1, [setScale](float progress) {
        // The curve's value is clamped to between 0 and 1 and then doubled, so 0.5 is the
        // building's own size and a bounce can reach at most 2.
        setScale(2 * Clamp01(Tuning().easeDefinition->bouncingCurve.Evaluate(progress)));
    });
}

void ARevealingSystem::ShowToPlayer(Ref<SceneObject> target, Routine atTarget) const {
    constexpr float glanceTime = 0.5f;
    // Without a player the camera stays where it is and `atTarget` is not handed on.
    if (const Ref<PlayerGroup> player = Player())
        gameEvent->onFocusCamera(player->data2, target, atTarget ? atTarget : TweenSystem::WaitTime(glanceTime), {});
}

void ARevealingSystem::GuidePlayerTo(Ref<SceneObject> target) const {
    if (const Ref<PlayerGroup> player = Player()) gameEvent->onGenerateTutorialArrow(player->entity->transform, target);
}

}  // namespace Velmora
