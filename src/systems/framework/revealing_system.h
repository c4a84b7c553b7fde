// The base of the systems whose building stays hidden until a tutorial quest introduces it: the camera flies over, the
// building bounces in, and the guide arrow may point at it.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class ARevealingSystem : public AGameSystem {
protected:
    /// Whether the tutorial has come as far as this quest. Without a quest nothing is held back.
    bool IsRevealed(Ref<TutorialQuestDefinition> quest) const;
    /// Takes one second, and reports the factor on the building's own scale, which ends at 1.
    Routine PopInIE(std::function<void(float scale)> setScale) const;
    /// Takes the camera to the target for `atTarget`, or for a glance when that is empty.
    void ShowToPlayer(Ref<SceneObject> target, Routine atTarget = {}) const;
    /// Points the guide arrow from the player to the target.
    void GuidePlayerTo(Ref<SceneObject> target) const;
};

}  // namespace Velmora
