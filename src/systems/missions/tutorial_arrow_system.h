// Keeps the scene's one guide arrow: makes it on first use, aims it on request and stops it when its target goes.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class TutorialArrowSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void GenerateArrow(Ref<Transform> origin, Ref<Transform> target);
    void RemoveArrow();
};

}  // namespace Velmora
