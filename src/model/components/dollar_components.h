// The pile where luggage is paid for, and one stack of notes on it.
#pragma once

#include "base/fields.h"
#include "base/utility/value_types.h"
#include "ecs/component.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
class Rigidbody;
struct DollarStackComponent;

struct DollarPutPointComponent : IComponent {
    Ref<Transform> putStartPoint;
    Vec3Int maxStack;

    // Run-time state.
    std::vector<Ref<DollarStackComponent>> stockDollars;
    int stackVolume = -1;  ///< worked out from `maxStack` at first use

    void Describe(Fields& fields) override { fields("putStartPoint", putStartPoint)("maxStack", maxStack); }
};

struct DollarStackComponent : IComponent {
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> listener;
    Ref<Rigidbody> rigidbody;

    // Run-time state.
    Ref<DollarPutPointComponent> putPoint;

    void Describe(Fields& fields) override {
        fields("collider", collider)("listener", listener)("rigidbody", rigidbody);
    }
};

}  // namespace Velmora
