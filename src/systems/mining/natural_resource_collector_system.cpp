/*
 * Drives the mining cycle of the player and the miners through game events, with one check of the
 * player per frame. OnUpdate starts the player's mining, which goes through onPlayerCollect to
 * PlayerCollectResource and on to onStartCollectResource. From then on the swing animation itself
 * triggers PlayHitEffect, which reports each hit. onFinishCollect ends the work: the miners go
 * back after a short delay, and OutCollectResource frees the player. The link between player and
 * stone is held on both sides, in naturalResource and playerCollector, and isCollecting has to
 * agree with the animation.
 */
#include "systems/mining/natural_resource_collector_system.h"

#include "ecs/collider_trigger_listener.h"
#include "engine/animation/animator.h"
#include "model/components/natural_resource_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/player_input_component.h"
#include "model/resources_data.h"
#include "views/world/animation_event_listener.h"
#include "views/world/bender.h"
#include "views/world/debris_effects.h"

namespace Velmora {
namespace {

/// The shortest direction that counts as steering.
constexpr float steeringThreshold = 0.01f;

// Touches the animation only, so a pause can still the swing without forgetting that the collector
// is at work. A collector without a HumanComponent is skipped.
void SetSwinging(const NaturalResourceCollectorComponent& collector, bool isSwinging) {
    if (const auto human = collector.owner->GetComponent<HumanComponent>())
        human->animator->SetBool("IsMining", isSwinging);
}

void SetCollecting(NaturalResourceCollectorComponent& collector, bool isCollecting) {
    collector.isCollecting = isCollecting;
    SetSwinging(collector, isCollecting);
}

}  // namespace

NaturalResourceCollectorSystem::NaturalResourceCollectorSystem(
    std::shared_ptr<StoneListSaveData> saveData, std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData,
    std::shared_ptr<FieldItemsSaveData> fieldItemsSaveData)
    : saveData(std::move(saveData)),
      purchaseItemsSaveData(std::move(purchaseItemsSaveData)),
      fieldItemsSaveData(std::move(fieldItemsSaveData)) {}

void NaturalResourceCollectorSystem::SetupEvents() {
    using Self = NaturalResourceCollectorSystem;
    // Added ahead of OutCollectResource on the same event, because it still reads
    // stone->playerCollector, which OutCollectResource empties.
    gameEvent->onFinishCollect.Add(this, &Self::FinishCollectInterval);
    gameEvent->onAssignCollector.Add(this, &Self::CollectResource);
    gameEvent->onPlayerCollect.Add(this, &Self::PlayerCollectResource);
    gameEvent->onFinishCollect.Add(this, &Self::OutCollectResource);
    gameEvent->onUpgradedPlayer.Add(this, &Self::UpgradePlayer);
    gameEvent->onResetMinion.Add(this, &Self::ResetCollector);
    gameEvent->GetAllNaturalResourceCollectors.Set(this, &Self::GetAllNaturalResourceCollectors);
    gameEvent->onApplyCurrentUpgradesAndCollectionBuffs.Add(this, &Self::ApplyCurrentUpgradesAndCollectionBuffs);
    gameEvent->onChangePlayable.Add(this, &Self::OperateCollectAnimation);
    gameEvent->onClickedComeHereButton.Add(this, &Self::AssembleCollector);
    gameEvent->onEscapeExplosiveItem.Add(this, &Self::EscapeCollector);
    gameEvent->onDropItemAdjustmentPosition.Add(this, &Self::DropItemAdjustmentPosition);
    gameEvent->onApplyCollectionBuffs.Add(this, &Self::ApplyCollectionBuffs);
    gameEvent->onResetCollectionUpgradeValue.Add(this, &Self::ResetCollectionUpgradeValue);
    gameEvent->onChangeSpecialPickaxe.Add(this, &Self::ChangePickaxe);
    gameEvent->onCheckFirstGetDropItem.Add(this, &Self::CheckIsFirstGetDropItem);
    // Both events lead to ChangeCoal. If they come one after the other, the second finds no coal
    // left and returns at once.
    gameEvent->onNormaClear.Add(this, &Self::ChangeCoal);
    gameEvent->onFloorCleared.Add(this, &Self::ChangeCoal);
    gameEvent->onDebugAddCapacity.Add(this, &Self::DebugAddCapacity);
    gameEvent->onSpawnedEntity.Add(this, &Self::OnSpawnedEntity);
    gameEvent->onCurrentMoveSpeedChanged.Add(this, &Self::OnCurrentMoveSpeedChanged);
}

void NaturalResourceCollectorSystem::OnUpdate(float /*deltaTime*/) {
    const Collector player = PlayerCollector();
    if (!player) return;
    CheckPlayerCollectStart(player);
    SpecialTimeIterate(player);
    OfferMissedDrops(player);
}

// Returns a fresh list, so callers can raise events inside their loops even if those events add or
// remove collectors.
std::vector<Ref<NaturalResourceCollectorComponent>> NaturalResourceCollectorSystem::GetAllNaturalResourceCollectors() {
    std::vector<Collector> collectors;
    entityManager->Foreach<NaturalResourceCollectorGroup>(
        [&](NaturalResourceCollectorGroup& group) { collectors.push_back(group.data1); });
    return collectors;
}

Ref<NaturalResourceCollectorComponent> NaturalResourceCollectorSystem::PlayerCollector() const {
    const Ref<PlayerGroup> player = Player();
    return player ? player->data6 : nullptr;
}

bool NaturalResourceCollectorSystem::IsPlayer(Collector collector) {
    return static_cast<bool>(collector->owner->GetComponent<PlayerInputCompoennt>());
}

bool NaturalResourceCollectorSystem::IsMiner(Collector collector) {
    return static_cast<bool>(collector->owner->GetComponent<PicManComponent>());
}

void NaturalResourceCollectorSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const Collector collector = entity->GetComponent<NaturalResourceCollectorComponent>();
    if (!collector) return;
    // Miners never pick anything up, so they need neither a trigger nor a stack.
    if (collector->listener && IsPlayer(collector)) {
        collector->listener->owner = entity;
        collector->listener->onTriggerEnter.Add(this, &NaturalResourceCollectorSystem::HitDropItem);
    }
    // The slots are rebuilt for the capacity known so far. For the player, ApplyAllCurrentUpgrades
    // at the end sets the count again with upgrades included.
    if (collector->bender) {
        collector->bender->DeleteSlots();
        collector->bender->SetMaxCount(collector->currentItemCapacity, collector->dropItemBaseScaleDefault);
    }
    if (collector->animationListener) {
        collector->animationListener->owner = entity;
        // Set, not added: a miner from the pool would hit once more with each life.
        collector->animationListener->onAnimationEventActivate.Set(this,
                                                                   &NaturalResourceCollectorSystem::PlayHitEffect);
    }
    ApplyAllCurrentUpgrades(collector);
}

// Runs every frame as a two-way switch on isCollecting. While mining, only steering matters, and
// it undoes both sides of the link. While idle, standing still looks for a stone each frame until
// one is near.
void NaturalResourceCollectorSystem::CheckPlayerCollectStart(Collector collector) {
    const auto move = collector->owner->GetComponent<MoveComponent>();
    if (!move) return;
    const bool isSteering = Length(move->direction) >= steeringThreshold;
    if (collector->isCollecting) {
        if (!isSteering) return;
        SetCollecting(*collector, false);
        if (const Stone stone = std::exchange(collector->naturalResource, {})) stone->playerCollector = nullptr;
        gameEvent->onFinishPlayerCollect();
        return;
    }
    if (isSteering || !gameStat->playable) return;
    // The result is stored even when it is null, so a stone from an earlier stop does not linger
    // in naturalResource.
    const Stone stone = collector->naturalResource = gameEvent->getNearResource(collector->owner);
    if (!stone) return;
    stone->playerCollector = collector;
    const Ref<Transform> player = collector->owner->transform;
    // The stone's height is replaced by the player's own, so the player turns on the spot and does
    // not tilt towards a low or high stone.
    player->LookAt(WithY(stone->owner->transform->Position(), player->Position().y));
    SetCollecting(*collector, true);
    gameEvent->onPlayerCollect(collector, stone);
}

void NaturalResourceCollectorSystem::PlayerCollectResource(Collector collector, Stone stone) {
    if (!gameStat->playable) return;
    stone->playerCollector = collector;
    gameEvent->onStartCollectResource(stone);
}

// Called by the animation event of a swing. The player's target is naturalResource; a miner has
// its stone at the front of stockingResources. With neither, the swing has no effect and no hit is
// reported.
void NaturalResourceCollectorSystem::PlayHitEffect(Ref<Entity> entity) {
    const Collector collector = entity->GetComponent<NaturalResourceCollectorComponent>();
    Stone target = collector->naturalResource;
    if (!target && !collector->stockingResources.empty()) target = collector->stockingResources.front();
    if (!target) return;
    if (collector->hitDebrisPlayer) collector->hitDebrisPlayer->Play(target->resourceColor);
    gameEvent->onCollectHit(collector);
    if (IsPlayer(collector)) {
        PlaySE(collector->isSpecialPickaxe ? Tuning().playerMiningGoldSoundClip : Tuning().playerMiningSoundClip);
        gameEvent->onVibrate(HapticsType::Medium);
    } else {
        gameEvent->onPlaySE(Tuning().minerMiningSoundClip, target->owner->sceneObject, 0, false, false, true);
    }
}

// Frees only the player; miners are released by FinishCollect. Without a player at the stone it
// returns before touching the stone's state. It leaves the player's naturalResource set, so
// readers must check that the stone is still in play.
void NaturalResourceCollectorSystem::OutCollectResource(Stone stone) {
    // A stone that was only called off lives on, and must not stop the player at another one later.
    const Collector collector = std::exchange(stone->playerCollector, {});
    if (!collector) return;
    stone->state = NaturalResourceComponent::State::Idle;
    SetCollecting(*collector, false);
    if (!collector->stockingResources.empty()) collector->stockingResources.front()->playerCollector = nullptr;
    collector->stockingResources.clear();
}

// isCollecting stays as it is, so the same collectors take up their swing again when play resumes.
void NaturalResourceCollectorSystem::OperateCollectAnimation(bool playable) {
    for (const Collector& collector : GetAllNaturalResourceCollectors())
        if (collector->isCollecting) SetSwinging(*collector, playable);
}

}  // namespace Velmora
