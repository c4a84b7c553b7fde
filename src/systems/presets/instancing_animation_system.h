// For renderers whose material plays an animation from a time stamp: stamps them with the seconds since the scene was
// loaded, and shows one of a set.
// The game scene does not run it.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class InstancingAnimationSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnUpdateInstancingAnimation(Ref<MeshRenderer> renderer) const;
    void OnPlayInstancingAnimation(const std::vector<Ref<MeshRenderer>>& renderers, int shownIndex) const;
};

}  // namespace Velmora
