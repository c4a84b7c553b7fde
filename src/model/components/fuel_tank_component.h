// The drill's fuel tank, which the floor's coal fills.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "model/components/camera_follower_component.h"

namespace Velmora {

class DepthMonitorAnimator;
class DrillAnimator;
class SceneObject;

struct FuelTankComponent : IComponent {
    Ref<DrillAnimator> drillAnimator;
    Ref<DepthMonitorAnimator> depthMonitorAnimator;
    std::vector<Ref<SceneObject>> tutorialPopObjects;  ///< pop in around the tank

    // Run-time state.
    int beforeAmount = 0;  ///< before the last delivery
    int fuelAmount = 0;
    int maxFuelAmount = 0;
    std::vector<std::pair<Ref<SceneObject>, Vec3>> popObjectScales;

    void Describe(Fields& fields) override {
        fields("drillAnimator", drillAnimator)("depthMonitorAnimator", depthMonitorAnimator);
        fields("tutorialPopObjects", tutorialPopObjects);
    }
};

struct FuelTankGroup : ComponentGroupOf<FuelTankComponent, CameraFollowerComponent> {};

}  // namespace Velmora
