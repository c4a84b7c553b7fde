// A point where a porter's followers hand in luggage and are released.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
class EntityComponent;

// Holds set-up references only: each field appears in `Describe`, and nothing here changes as
// followers arrive, so progress of a hand-in has to be kept elsewhere.
struct ReleasePointComponent : IComponent {
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> listener;
    Ref<Transform> rendererTransform;
    Ref<Transform> picManCollectPoint;
    Ref<Transform> picManDespawnPoint;
    Ref<EntityComponent> dollarPutPointEC;  ///< receives the pay

    // A new set-up field must be added here too, or code that works through `Fields` will not
    // reach it.
    void Describe(Fields& fields) override {
        fields("collider", collider)("listener", listener)("rendererTransform", rendererTransform);
        fields("picManCollectPoint", picManCollectPoint)("picManDespawnPoint", picManDespawnPoint);
        fields("dollarPutPointEC", dollarPutPointEC);
    }
};

struct ReleasePointGroup : ComponentGroupOf<ReleasePointComponent> {};

}  // namespace Velmora
