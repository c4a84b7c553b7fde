/*
 * Drives a placed charge from `onGenerateExplosiveItem` to its blast. `SetUp` resets a pooled
 * entity and starts the range effect, the trigger callback collects stones in `hitResourceList`
 * while the timer runs, and `CountDown` then sets off the blast, hits the collected stones and
 * deactivates the entity for reuse.
 */
#include "systems/items/explosive_item_system.h"

#include "ecs/collider_trigger_listener.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "model/components/explosive_components.h"
#include "model/components/natural_resource_component.h"
#include "model/components/particle_effect_component.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/game_constants.h"
#include "model/haptics_type.h"
#include "systems/framework/tween_system.h"
#include "views/world/tnt_model_animator.h"

namespace Velmora {

void ExplosiveItemSystem::SetupEvents() { gameEvent->onGenerateExplosiveItem.Add(this, &ExplosiveItemSystem::SetUp); }

void ExplosiveItemSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ExplosiveItemGroup>(this, &ExplosiveItemSystem::CountDown, deltaTime);
}

void ExplosiveItemSystem::SetUp(Ref<ExplosiveItemComponent> item, Ref<ExplosiveItemCollectorComponent> itemCollector,
                                Vec3 putPoint) {
    const Ref<ExplosiveItemAttribute> kind = itemCollector->currentExplosiveItem;
    item->owner->transform->SetPosition(gameEvent->getFloorTilePos(putPoint) + 0.1f * Axis::up);
    item->attribute = kind;
    item->collider->SetSize({kind->BlastWidth(), 1, kind->BlastWidth()});
    item->collider->SetTrigger(true);
    // A reused entity still lists the stones of its last blast, which would otherwise be hit
    // again.
    item->hitResourceList.clear();
    item->isPutUp = true;
    item->timer = 0;

    if (!item->itemModel) item->itemModel = Instantiate(kind->explosiveModel, item->owner->transform);
    if (const auto animator = item->itemModel->Get<TNTModelAnimator>()) animator->PlayBlinkingAnimation(kind->interval);
    // Zero right away, so a reused charge doesn't show its old area at full size until the tween's
    // first step.
    item->rangeSpriteParent->SetLocalScale(Vec3{0});
    StartSequence(RangeEffectIE(item));

    // It stays in play while it waits in the pool.
    if (item->triggerListener->owner) return;
    // Reached on the first use only. A second subscription would call `CheckHitResource` twice for
    // a stone.
    item->triggerListener->owner = item->owner;
    item->triggerListener->onTriggerEnter.Add(this, &ExplosiveItemSystem::CheckHitResource);
    gameEvent->onSpawnedEntity(item->owner);
}

// Takes the handle by value, because the coroutine runs on after `SetUp` has returned.
Routine ExplosiveItemSystem::RangeEffectIE(Ref<ExplosiveItemComponent> item) {
    // Read before the tween starts at 0. Its last step is exactly 1, which puts this alpha back
    // for the next use.
    const float alpha = item->rangeSprite->color.a;
    // A radius of 2 gives a width of 6, for the particles and the sprite alike.
    const float width = 3 * static_cast<float>(item->attribute->explosionRadius);
    for (const Ref<ParticleSystem>& effect : item->rangeEffects) {
        effect->SetStartLifetime(item->attribute->interval);
        effect->Self().SetLocalScale({width, 3 * item->rangeEffectHeigthMultiplier, width});
    }
    co_await TweenSystem::Tween(0.5f, [=](float progress) {
        item->rangeSpriteParent->SetLocalScale(Vec3{width, width, 1} * progress);
        item->rangeSprite->color.a = alpha * progress;
    });
}

void ExplosiveItemSystem::CheckHitResource(Ref<Entity> owner, Ref<Collider> other) {
    if (!other->CompareTag(Tags::stone)) return;
    const auto stone = RecordOf<NaturalResourceComponent>(other->GetSceneObject());
    const auto holder = other->Self().Get<EntityComponent>();
    auto& caught = owner->GetComponent<ExplosiveItemComponent>()->hitResourceList;
    // A stone is caught once however often it enters, so the blast damages it once.
    if (!stone || std::ranges::find(caught, holder) != caught.end()) return;
    // From now on the aim box in `ExplosiveItemCollectorSystem` passes over this stone.
    stone->state = NaturalResourceComponent::State::InExplosiveRange;
    caught.push_back(holder);
    gameEvent->onEscapeExplosiveItem(stone);
}

void ExplosiveItemSystem::CountDown(ExplosiveItemGroup& group, float deltaTime) {
    ExplosiveItemComponent& item = *group.data1;
    if (!item.isPutUp) return;
    // Tested before the time is added: with an interval of 3 and frames of 1 the timer reaches 4
    // in the fourth update, and the fifth sets off the blast.
    if (item.timer <= item.attribute->interval) {
        item.timer += deltaTime;
        return;
    }
    // The entity stays in play while it waits for reuse, so this flag is what keeps it from
    // exploding again.
    item.isPutUp = false;
    CheckHitExplosion(item);
    item.owner->sceneObject->SetActive(false);
}

void ExplosiveItemSystem::CheckHitExplosion(const ExplosiveItemComponent& item) {
    const Ref<Entity> blast = Spawn(item.attribute->explosionEffect, item.owner->transform->Position() + Axis::up);
    gameEvent->onVibrate(HapticsType::Medium);
    gameEvent->onStartShakeCamera(item.attribute->cameraShakeDuration);
    if (const auto effect = blast->GetComponent<ParticleEffectComponent>())
        PlaySE(effect->seAudioClip, blast->sceneObject);

    for (const Ref<EntityComponent>& holder : item.hitResourceList) {
        // A stone may have gone since it was caught; empty handles and inactive objects are
        // skipped.
        if (!holder || !holder->Self().IsActiveSelf()) continue;
        const auto stone = holder->GetComponentRaw<NaturalResourceComponent>();
        // The damage is the stone's own durability, so a hard stone takes as much as it can bear,
        // just like a soft one.
        gameEvent->onHitDamage(stone, stone->durability, nullptr);
    }
}

}  // namespace Velmora
