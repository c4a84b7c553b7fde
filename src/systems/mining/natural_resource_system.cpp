/*
 * Stones lose durability through hits here and pay out their drops as it falls. CollectPreparation
 * puts a stone in the Collecting state, and Collect passes on a swing only in that state, while
 * onHitDamage reaches HitDamage directly. HitDamage spawns the drops that the loss has released,
 * notes them in the stone's save record and ends in OnDestroyed once nothing is left. A durability
 * of zero or less marks a finished stone, on which the working handlers turn back. The animator
 * and the health bar are made on first need and let go by PutAwayViews.
 */
#include "systems/mining/natural_resource_system.h"

#include <limits>

#include "model/components/player_input_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/natural_resource_data.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"
#include "views/world/debris_effects.h"
#include "views/world/stone_animator.h"
#include "views/world/stone_markers.h"

namespace Velmora {
namespace {

using State = NaturalResourceComponent::State;

constexpr float debrisSeconds = 2;
constexpr float tutorialLookSeconds = 0.5f;

}  // namespace

// Both members share one save object, so what is written through a record is at once in saveData
// too. Loading replaces the list inside that object, not the object itself, and records relies on
// this.
NaturalResourceSystem::NaturalResourceSystem(std::shared_ptr<FloorSaveData> saveData)
    : saveData(saveData), records(saveData) {}

void NaturalResourceSystem::SetupEvents() {
    gameEvent->onStartCollectResource.Add(this, &NaturalResourceSystem::CollectPreparation);
    gameEvent->onCollectHit.Add(this, &NaturalResourceSystem::Collect);
    gameEvent->onSpawnedEntity.Add(this, &NaturalResourceSystem::SpawnNaturalResource);
    gameEvent->onTutorialTargetResource.Add(this, &NaturalResourceSystem::TutorialTargetResource);
    gameEvent->onInterruptCollect.Add(this, &NaturalResourceSystem::InterruptionCollect);
    gameEvent->onHitDamage.Add(this, &NaturalResourceSystem::HitDamage);
    gameEvent->onFloorCleared.Add(this, &NaturalResourceSystem::ChangeCoalResources);
    gameEvent->onNormaClear.Add(this, &NaturalResourceSystem::ChangeCoalResources);
    gameEvent->onSaveFloor.Add(this, &NaturalResourceSystem::SaveFloorInfo);
    gameEvent->onLoadFloor.Add(this, &NaturalResourceSystem::LoadFloorInfo);
}

// Each full threshold of lost durability releases one drop, and a broken stone holds none, so the
// break frees whatever is left. With durability 100, 4 drops and a threshold of 25, a stone at 35
// has lost 65: 65 / 25 = 2 are out and 2 remain. A threshold of zero keeps all drops until the
// break.
int NaturalResourceSystem::GetRemainDropCount(const NaturalResourceData& data, int durability) {
    if (durability <= 0) return 0;
    const int threshold = data.DropThreshold();
    const int released = threshold == 0 ? 0 : (data.durability - durability) / threshold;
    return std::max(data.resourceDropCount - released, 0);
}

void NaturalResourceSystem::CollectPreparation(Stone stone) {
    if (stone->durability <= 0) return;
    SetupStoneAnimator(stone);
    if (!stone->playerCollector) stone->stoneAnimator->PlayPredictAnimation();
    // A stone that is already being worked has its bar up and needs only the animator's refresh
    // above.
    if (stone->state == State::Collecting) return;
    stone->state = State::Collecting;
    ShowHealthBar(stone);
}

void NaturalResourceSystem::InterruptionCollect(Stone stone) {
    if (stone->durability <= 0) return;
    stone->state = State::Idle;
    if (stone->stoneAnimator) stone->stoneAnimator->FinishPredictAnimation();
    // A stone still at full durability loses its bar again, while a damaged one keeps it.
    if (stone->healthBar && stone->durability >= stone->naturalResourceData->durability)
        stone->healthBar->Self().SetActive(false);
}

void NaturalResourceSystem::Collect(Ref<NaturalResourceCollectorComponent> collector) {
    // The front of the stocking list goes before the single target. A stone that an interruption
    // has set back to Idle takes no damage from a late swing.
    const Stone target =
        collector->stockingResources.empty() ? collector->naturalResource : collector->stockingResources.front();
    if (target && target->state == State::Collecting)
        HitDamage(target, collector->currentCollectEfficiency, collector->owner->sceneObject);
}

void NaturalResourceSystem::HitDamage(Stone stone, int efficiency, Ref<SceneObject> hitter) {
    // A blast may still list a stone that has been replaced since, and whose cell now belongs to the rock.
    if (stone->durability <= 0 || !entityManager->IsInPlay(stone->owner)) return;
    const NaturalResourceData& data = *stone->naturalResourceData;
    // Taken before the loss, so that the difference is what this hit releases. With 4 drops and a
    // threshold of 25 out of 100, a hit of 40 on a stone at 60 goes from 3 held to 1 and spawns
    // two.
    const int heldBefore = GetRemainDropCount(data, stone->durability);
    stone->durability -= efficiency;
    for (int held = heldBefore; held > GetRemainDropCount(data, stone->durability); --held) {
        gameEvent->onCollectSpawnDropItem(stone, hitter);
        const StoneRecords::Record record = CheckSaveData(stone);
        // Durability and drop count change together in the record, because RestoreStone works out
        // from both how many drops were already delivered. A hit that releases nothing leaves the
        // record alone.
        record->currentDurability = stone->durability;
        ++record->unpickedDropCount;
    }
    // Comes after the loss, so that the mesh fits the new health, and makes the animator if the
    // hit came without preparation.
    SetupStoneAnimator(stone);
    stone->stoneAnimator->PlayBeat();
    ShowHealthBar(stone);
    if (stone->durability <= 0) OnDestroyed(stone);
}

void NaturalResourceSystem::OnDestroyed(Stone stone) {
    const Ref<SceneObject> object = stone->owner->sceneObject;
    // An overshoot ends at exactly zero: 5 left and a hit of 8 give -3 until here. With zero in
    // the record, a reload takes the stone off the floor again.
    CheckSaveData(stone)->currentDurability = stone->durability = 0;
    PutAwayViews(stone);
    object->SetActive(false);

    const Ref<SceneObject> effect = TakeFromPool(stone->naturalResourceData->vfxDestroyedTemplate, {});
    effect->SetPosition(stone->model->Position());
    if (const auto debris = effect->Get<VFXDestroyedDebris>()) debris->Play(stone->resourceColor);
    RunAfter(debrisSeconds, [effect] { effect->SetActive(false); });

    gameEvent->onFinishCollect(stone);
    stone->state = State::RePop;
    gameEvent->onRemovedEntity(stone->owner);
    gameEvent->onPlaySE(Tuning().brakeBlockSoundClip, object, 1, false, false, false);

    const Ref<NaturalResourceCollectorComponent> player = Player() ? Player()->data6 : nullptr;
    if (player && (player->naturalResource == stone || std::ranges::count(player->stockingResources, stone) > 0))
        gameEvent->onVibrate(HapticsType::Medium);
}

void NaturalResourceSystem::SetupStoneAnimator(Stone stone) {
    const NaturalResourceData& data = *stone->naturalResourceData;
    if (!stone->stoneAnimator) {
        const Ref<SceneObject> animated = TakeFromPool(data.stoneAnimatorTemplate, {});
        animated->SetPosition(stone->owner->transform->Position());
        // The turn comes from the model, since SpawnNaturalResource sets the yaw there and not on
        // the owner.
        animated->SetRotation(stone->model->Rotation());
        stone->stoneAnimator = animated->Get<StoneAnimator>();
        // The animator stands in for the model, which stays hidden until the stone is next
        // spawned.
        stone->model->SetActive(false);
    }
    stone->stoneAnimator->SetMeshByHealth(data.HealthRatio(stone->durability));
}

void NaturalResourceSystem::ShowHealthBar(Stone stone) {
    if (!stone->healthBar)
        stone->healthBar =
            Instantiate(Tuning().healthBarTemplate, stone->healthBarPos->Position(), noRotation)->Get<HealthBar>();
    stone->healthBar->Self().SetActive(true);
    stone->healthBar->UpdateUI(stone->durability, stone->naturalResourceData->durability);
}

void NaturalResourceSystem::PutAwayViews(Stone stone) {
    // The handles go too: the model returns to its pool, and the stone may come back as another.
    if (const auto animator = std::exchange(stone->stoneAnimator, {})) animator->Self().SetActive(false);
    if (const auto bar = std::exchange(stone->healthBar, {})) {
        // A bar that InterruptionCollect has hidden has nothing on screen to fade, so it is
        // destroyed directly.
        if (bar->Self().IsActiveSelf())
            bar->HideAndDestroyUI();
        else
            Destroy(bar->GetSceneObject());
    }
}

void NaturalResourceSystem::TutorialTargetResource(Ref<DropItemAttribute> kind, bool isUseTutorialArrow,
                                                   bool isUseCameraFocus) {
    const Ref<PlayerGroup> player = Player();
    if (!player) return;
    Ref<SceneObject> nearest;
    float best = std::numeric_limits<float>::max();
    entityManager->Foreach<NaturalResourceGroup>([&](NaturalResourceGroup& group) {
        if (group.data1->naturalResourceData->dropItemAttribute != kind) return;
        const float distance = Distance(group.entity->transform->Position(), player->entity->transform->Position());
        // Of two stones at the same distance, the first one found stays.
        if (distance >= best) return;
        best = distance;
        nearest = group.entity->sceneObject;
    });
    if (!nearest) return;
    if (isUseCameraFocus)
        gameEvent->onFocusCamera(player->data2, nearest, TweenSystem::Tween(tutorialLookSeconds, [](float) {}), {});
    if (isUseTutorialArrow) gameEvent->onGenerateTutorialArrow(player->entity->transform, nearest);
}

}  // namespace Velmora
