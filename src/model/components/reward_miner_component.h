// A caged miner that the player can free.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

class ColliderTriggerListener;
class EntityComponent;
class ParticleSystem;
class RewardMinerCanvas;
class SceneObject;
struct CurrencyDefinition;

struct RewardMinerComponent : IComponent {
    Ref<ColliderTriggerListener> triggerListener;
    Ref<SceneObject> model;
    Ref<ParticleSystem> vfxGround;
    /// Bursts from where the bars stood when the miner goes free, so that the cage does not just blink out.
    Ref<ParticleSystem> vfxFreed;
    Ref<EntityComponent> spawnMinerTemplate;
    Ref<RewardMinerCanvas> canvas;
    Ref<CurrencyDefinition> tokenCurrency;
    int tokenPrice = 0;
    Vec2Int id{0};  ///< the cell, saved once the miner is free

    // Run-time state.
    bool isUnlocked = false;

    void Describe(Fields& fields) override {
        fields("triggerListener", triggerListener)("model", model)("vfxGround", vfxGround)("vfxFreed", vfxFreed);
        fields("spawnMinerTemplate", spawnMinerTemplate)("canvas", canvas)("tokenCurrency", tokenCurrency);
        fields("tokenPrice", tokenPrice)("id", id);
    }
};

struct RewardMinerGroup : ComponentGroupOf<RewardMinerComponent> {};

}  // namespace Velmora
