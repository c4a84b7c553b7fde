// TNT: the player's side, one placed charge, and the box that offers more.
#pragma once

#include "base/fields.h"
#include "base/signal.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class BoxCollider;
class ColliderTriggerListener;
class Entity;
class EntityComponent;
class ParticleSystem;
class SpriteRenderer;
class TNTBoxCanvas;
struct ExplosiveItemAttribute;

// The fields under the run-time mark are left out of Describe, so they start from the initialisers
// here and cannot be authored.
struct ExplosiveItemCollectorComponent : IComponent {
    Ref<BoxCollider> collider;  ///< the placing range
    Ref<ColliderTriggerListener> triggerListener;
    Ref<Transform> itemPutPoint;
    Ref<ColliderTriggerListener> frontTriggerListener;

    // Run-time state.
    Ref<ExplosiveItemAttribute> currentExplosiveItem;
    std::vector<Ref<SceneObject>> hitPutPointObjectList;
    std::vector<Ref<SceneObject>> withinRangeObjectList;

    // Each string is the key that its field is described under. A new authored field must be added
    // here as well, or the Fields visitor never meets it.
    void Describe(Fields& fields) override {
        fields("collider", collider)("triggerListener", triggerListener)("itemPutPoint", itemPutPoint);
        fields("frontTriggerListener", frontTriggerListener);
    }
};

// The blast area and its visuals are authored, while the damage and the attribute are run-time
// values, so a charge that has just been created has a damage of 0 until other code sets it.
struct ExplosiveItemComponent : IComponent {
    Ref<BoxCollider> collider;  ///< the blast area
    Ref<ColliderTriggerListener> triggerListener;
    Ref<Transform> rangeSpriteParent;
    Ref<SpriteRenderer> rangeSprite;
    // Describe repeats this spelling as the key, so renaming the member alone leaves the described
    // name unchanged.
    float rangeEffectHeigthMultiplier = 2;
    std::vector<Ref<ParticleSystem>> rangeEffects;

    // Run-time state.
    Ref<ExplosiveItemAttribute> attribute;
    Ref<SceneObject> itemModel;
    int attackEfficiency = 0;  ///< the blast's damage
    std::vector<Ref<EntityComponent>> hitResourceList;
    float timer = 0;
    bool isPutUp = false;  ///< placed and ticking

    void Describe(Fields& fields) override {
        fields("collider", collider)("triggerListener", triggerListener)("rangeSpriteParent", rangeSpriteParent);
        fields("rangeSprite", rangeSprite)("rangeEffectHeigthMultiplier", rangeEffectHeigthMultiplier);
        fields("rangeEffects", rangeEffects);
    }
};

struct TNTBoxComponent : IComponent {
    Ref<ColliderTriggerListener> listener;
    Ref<TNTBoxCanvas> canvas;
    float popTime = 10;  ///< seconds from its preparation until it pops up

    // Run-time state.
    Vec3 baseSize{1};
    bool isPopPreparation = false;
    // Starts at 0 and is not described, so only the wait in popTime, 10 seconds by default, can be
    // tuned per box.
    float popTimer = 0;
    Ref<Entity> enteredPlayer;
    // Handlers take one Vec3 and return nothing, so the emitter cannot learn from them whether the
    // UI was shown.
    Signal<void(Vec3)> onTryShowUI;

    void Describe(Fields& fields) override { fields("listener", listener)("canvas", canvas)("popTime", popTime); }
};

struct ExplosiveItemCollectorGroup : ComponentGroupOf<ExplosiveItemCollectorComponent> {};
struct ExplosiveItemGroup : ComponentGroupOf<ExplosiveItemComponent> {};
struct TNTBoxGroup : ComponentGroupOf<TNTBoxComponent> {};

}  // namespace Velmora
