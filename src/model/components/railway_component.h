// A rail, and the boarding area at each of its ends.
#pragma once

#include "base/fields.h"
#include "base/signal.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
class EntityComponent;
class MinecartActionAreaCanvas;
class SceneObject;
class SplineContainer;

struct RailwayComponent : IComponent {
    Ref<SplineContainer> splineContainer;
    Ref<ColliderTriggerListener> triggerListener;
    std::vector<Ref<SceneObject>> railwayPoints;  ///< from the start to the goal

    // Run-time state.
    std::vector<Ref<SceneObject>> obstacleObjects;
    bool isCanOpening = false;  ///< nothing blocks the rail

    void Describe(Fields& fields) override {
        fields("splineContainer", splineContainer)("triggerListener", triggerListener)("railwayPoints", railwayPoints);
    }
};

struct MinecartActionAreaComponent : IComponent {
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> triggerListener;
    float gaugeTime = 1.5f;  ///< seconds of standing before boarding
    bool isFarSide = false;
    Ref<MinecartActionAreaCanvas> canvas;

    // Run-time state.
    Ref<EntityComponent> innerEntityComponent;  ///< the player standing in the area
    Ref<EntityComponent> minecartComponent;
    float timer = 0;
    bool isCurrentSide = false;  ///< the cart stands at this end
    bool isRide = false;
    Signal<void(Vec3)> onPutPlayerInMinecart;

    void Describe(Fields& fields) override {
        fields("collider", collider)("triggerListener", triggerListener)("gaugeTime", gaugeTime);
        fields("isFarSide", isFarSide)("canvas", canvas);
    }
};

struct RailwayGroup : ComponentGroupOf<RailwayComponent> {};
struct MinecartActionAreaGroup : ComponentGroupOf<MinecartActionAreaComponent> {};

}  // namespace Velmora
