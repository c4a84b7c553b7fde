// A luggage storage, and the spawner that fills one.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class AStorageEffectFuncs;
class Animator;
class Collider;
class ColliderTriggerListener;
class EntityComponent;
struct BuggageComponent;
struct BuggageType;
struct StorageType;

struct StorageComponent : IComponent {
    enum class State { idle, animated };

    // One point per piece, so the length of this list is the storage's capacity.
    std::vector<Ref<Transform>> stockingPoints;
    Ref<StorageType> storageType;
    int storageLevel = 0;  ///< an index into the type's levels
    bool onlyPutable = false;
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> listener;
    Ref<Transform> rendererParent;
    Ref<Animator> spawnAnimator;
    Ref<AStorageEffectFuncs> storageEffectFunc;

    // Run-time state.
    std::vector<Ref<BuggageComponent>> stockingBuggages;
    Ref<EntityComponent> rendererTemplate;  ///< the look spawned for the current level
    State state = State::idle;

    // Asks whether `count` more pieces fit. With 5 points and 3 pieces stocked, 2 more fit (5 <=
    // 5) but 3 do not. Adding on the left, rather than subtracting the stock from the points,
    // keeps the unsigned sizes from wrapping round when the stock is already larger than the
    // number of points.
    bool HasRoomFor(size_t count) const { return stockingBuggages.size() + count <= stockingPoints.size(); }

    void Describe(Fields& fields) override {
        fields("stockingPoints", stockingPoints)("storageType", storageType)("storageLevel", storageLevel)(
            "onlyPutable", onlyPutable);
        fields("collider", collider)("listener", listener)("rendererParent", rendererParent);
        fields("spawnAnimator", spawnAnimator)("storageEffectFunc", storageEffectFunc);
    }
};

// Keeps only the timing and the kind of luggage. It has no stock of its own, which is why its
// group also asks for a `StorageComponent` on the same entity.
struct BuggageSpawnerComponent : IComponent {
    float spawnInterval = 3;
    Ref<BuggageType> spawnType;

    // Run-time state.
    float spawnCounter = 0;

    void Describe(Fields& fields) override { fields("spawnInterval", spawnInterval)("spawnType", spawnType); }
};

struct StorageGroup : ComponentGroupOf<StorageComponent> {};
struct BuggageSpawnerGroup : ComponentGroupOf<BuggageSpawnerComponent, StorageComponent> {};

}  // namespace Velmora
