/*
 * Decides when and which item drops on the floor, places it with a growing animation and limits
 * how many lie there. A timer arms `isPopLReady`, and the next collected stone uses it up for a
 * random drop. `canPopRandomItemList` holds the kinds that may be drawn: a purchase takes its kind
 * out, and the removal of its record puts it back. Spawns and uses move `upDownRatio`, which sets
 * the wait for the next drop. `remainFieldItemList` runs from oldest to newest.
 */
#include "systems/items/field_item_spawner_system.h"

#include <typeinfo>

#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/time.h"
#include "model/components/field_item_components.h"
#include "model/components/natural_resource_component.h"
#include "model/field_items/field_item.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "systems/framework/tween_system.h"
#include "views/world/field_item_animator.h"

namespace Velmora {
namespace {

constexpr float appearSeconds = 1;

/// Every pickaxe counts as one kind, whatever its id, and so does every vehicle.
auto IsOfKind(const AFieldItem& kind) {
    // The predicate captures a reference, so `kind` must outlive it. The comparison is by runtime
    // type, so items that differ only in their data match.
    return [&kind](Ref<AFieldItem> candidate) {
        const AFieldItem& item = *candidate;
        return typeid(item) == typeid(kind);
    };
}

}  // namespace

void FieldItemSpawnerSystem::SetupEvents() {
    using Self = FieldItemSpawnerSystem;
    gameEvent->onUseFieldItem.Add(this, &Self::RemoveCurrentItem);
    gameEvent->onEnforceSpawnFieldItem.Add(this, &Self::EnforceSpawnFieldItem);
    gameEvent->onSpawnRandomFieldItemSpawner.Add(this, &Self::SpawnerSpawn);
    gameEvent->onForceSpawnRandomFieldItemSpawner.Add(this, &Self::SpawnRandomFieldItem);
    gameEvent->onUseFieldItem.Add(this, &Self::DecCurrentFieldItemCount);
    gameEvent->onDebugOnOffRandomItem.Add(this, [this](bool isOn) { isRandomItemOn = isOn; });
    gameEvent->onSpawnFieldItem.Add(this, [this](Ref<AFieldItem> item, Vec3 at) { SpawnFieldItem(item, at); });
    // This class raises the signal too, in `PopFieldItem` and `ExclusionRandomItem`, and so
    // reaches its own handler through the hub.
    gameEvent->onSpawnRandomFieldItem.Add(this, &Self::SpawnRandomFieldItem);
    gameEvent->onSetPurchaseItemSaveData.Add(this, [this](const std::string& id, float) { ExclusionRandomItem(id); });
    gameEvent->onSetPurchaseItemProductionSaveData.Add(
        this, [this](const std::string& id, float, Ref<ProductDefinition>) { ExclusionRandomItem(id); });
    gameEvent->onRemovePurchaseItemSaveData.Add(this, &Self::InclusionRandomItem);
    gameEvent->onFinishCollect.Add(this, &Self::PopFieldItem);
}

void FieldItemSpawnerSystem::SystemSetupBeforeStart() { SetCanPopRandomItemList(); }

void FieldItemSpawnerSystem::OnUpdate(float deltaTime) {
    // Once armed, the timer stands still until a stone uses the flag up, so waiting longer doesn't
    // save up several drops.
    if (isPopLReady) return;
    spawnTimer += deltaTime;
    isPopLReady = spawnTimer > spawnTime;
}

void FieldItemSpawnerSystem::SetCanPopRandomItemList() {
    canPopRandomItemList = Tuning().fieldItemRandomDrop;
    for (const auto& record : RecordList<PurchaseItemSaveData>(purchaseItemsSaveData->items)) {
        // Records whose id has no entry in the tuning list are passed over and left as they are.
        if (!Tuning().purchaseItemList.ContainsKey(record->id)) continue;
        // An effect that ran out while the game was closed has no end that would remove its record.
        if (record->finishTime.ToDateTime() <= Time::Now())
            gameEvent->onRemovePurchaseItemSaveData(record->id);
        else
            ExclusionRandomItem(record->id);
    }
}

void FieldItemSpawnerSystem::ExclusionRandomItem(const std::string& id) {
    const auto* entry = Tuning().purchaseItemList.GetElement(id);
    if (!entry) return;
    const auto matches = IsOfKind(*entry->value);
    const auto listed = std::ranges::find_if(canPopRandomItemList, matches);
    // The kind is already out, so a repeated purchase changes nothing.
    if (listed == canPopRandomItemList.end()) return;
    // Removed before the loop, because the replacements spawned there are drawn from this list.
    canPopRandomItemList.erase(listed);

    // Walks a copy, since both the replacement and the removal change the list.
    for (const Ref<FieldItemComponent>& item : std::vector(remainFieldItemList)) {
        if (!matches(item->fieldItem)) continue;
        gameEvent->onSpawnRandomFieldItem(item->owner->transform->Position());
        // On a full floor the replacement may already have pushed this item out as the oldest.
        // Then nothing is found here and no second removal is announced.
        RemoveFromFloor(item);
    }
}

void FieldItemSpawnerSystem::InclusionRandomItem(const std::string& id) {
    const auto* entry = Tuning().purchaseItemList.GetElement(id);
    // Added only if no item of the type is listed, so a repeated call doesn't raise the kind's
    // chance in the draw.
    if (entry && std::ranges::none_of(canPopRandomItemList, IsOfKind(*entry->value)))
        canPopRandomItemList.push_back(entry->value);
}

void FieldItemSpawnerSystem::PopFieldItem(Ref<NaturalResourceComponent> stone) {
    // Reads and clears the flag in one step: the first stone after the wait gets the drop, and the
    // next ones get nothing until the timer has armed it again.
    if (!std::exchange(isPopLReady, false)) return;
    gameEvent->onSpawnRandomFieldItem(stone->owner->transform->Position());
}

// The chance and the debug switch apply on this path only; the forced signal goes straight to
// `SpawnRandomFieldItem`.
void FieldItemSpawnerSystem::SpawnerSpawn(Vec3 position) {
    if (isRandomItemOn && Random::Value() <= Tuning().randomSpawnRatio) SpawnRandomFieldItem(position);
}

void FieldItemSpawnerSystem::SpawnRandomFieldItem(Vec3 position) {
    // With no kind left to draw, the request is dropped silently.
    if (canPopRandomItemList.empty()) return;
    SpawnFieldItem(canPopRandomItemList[Random::Range(0, static_cast<int>(canPopRandomItemList.size()))], position);
}

Ref<FieldItemComponent> FieldItemSpawnerSystem::SpawnFieldItem(Ref<AFieldItem> fieldItem, Vec3 position) {
    const auto spawner = TakeFromPool(Tuning().fieldItemSpawnerTemplate)->GetComponent<FieldItemSpawnerComponent>();
    spawner->owner->transform->SetPosition(position);
    spawner->fieldItemToSpawn = fieldItem;

    // Makes room before the new item is listed: with a maximum of 5, the sixth spawn removes the
    // first item. The empty test keeps `front()` valid if the maximum is 0.
    if (!remainFieldItemList.empty() && std::ssize(remainFieldItemList) >= Tuning().maxFieldItemCount)
        RemoveFromFloor(remainFieldItemList.front());
    const Ref<FieldItemComponent> item = PlaceItem(spawner);
    remainFieldItemList.push_back(item);

    isFirstRateDecrease = true;
    spawnTimer = 0;
    StepRate(1);
    return item;
}

Ref<FieldItemComponent> FieldItemSpawnerSystem::EnforceSpawnFieldItem(Ref<AFieldItem> fieldItem, Vec3 position) {
    const Ref<FieldItemComponent> item = SpawnFieldItem(fieldItem, position);
    // Off the list, the item neither counts towards the limit nor gets pushed out by later spawns.
    // The caller receives it hidden and with its collider off.
    std::erase(remainFieldItemList, item);
    item->collider->SetEnabled(false);
    item->owner->sceneObject->SetActive(false);
    return item;
}

Ref<FieldItemComponent> FieldItemSpawnerSystem::PlaceItem(Ref<FieldItemSpawnerComponent> spawner) {
    // Must come first, as the next line takes the display model as the template for the pool.
    spawner->fieldItemToSpawn->SetupDisplayModel(*gameEvent);
    const Ref<Entity> entity = TakeFromPool(spawner->fieldItemToSpawn->DisplayModel());
    const auto item = entity->GetComponent<FieldItemComponent>();
    entity->transform->SetPosition(spawner->owner->transform->Position());
    // A reused item still has the scale of 1 that `SpawnIE` left, so it would flash at full size
    // before growing.
    item->model->SetLocalScale(Vec3{0});
    // The last use may have switched it off, as `EnforceSpawnFieldItem` does.
    item->collider->SetEnabled(true);
    item->isHit = false;
    spawner->currentFieldItemComponent = item;

    gameEvent->onSpawnedEntity(entity);
    StartSequence(SpawnIE(spawner, item));
    if (const auto animator = entity->sceneObject->GetInChildren<FieldItemAnimator>())
        animator->PlayRotationAndFloatingAnimation();
    return item;
}

Routine FieldItemSpawnerSystem::SpawnIE(Ref<FieldItemSpawnerComponent> spawner, Ref<FieldItemComponent> item) {
    co_await TweenSystem::Tween(appearSeconds, [item](float progress) {
        // A curve value of 0.5 is the normal size and 1 is double, which leaves the bounce room to
        // overshoot.
        item->model->SetLocalScale(Vec3{2 * Clamp01(Tuning().easeDefinition->bouncingCurve.Evaluate(progress))});
    });
    // The item rests at exactly 1, whatever value the curve ends on.
    item->model->SetLocalScale(Vec3{1});
    spawner->owner->sceneObject->SetActive(false);
}

void FieldItemSpawnerSystem::RemoveFromFloor(Ref<FieldItemComponent> item) {
    // Only an item that was still listed is announced as removed, so calling this twice is
    // harmless.
    if (std::erase(remainFieldItemList, item) > 0) gameEvent->onRemovedEntity(item->owner);
}

void FieldItemSpawnerSystem::RemoveCurrentItem(Ref<FieldItemComponent> item, bool) {
    entityManager->Foreach<FieldItemSpawnerGroup>([item](FieldItemSpawnerGroup& group) {
        if (group.data1->currentFieldItemComponent == item) group.data1->currentFieldItemComponent = nullptr;
    });
}

void FieldItemSpawnerSystem::DecCurrentFieldItemCount(Ref<FieldItemComponent> item, bool) {
    if (!item) return;
    std::erase(remainFieldItemList, item);
    // The first use after a spawn takes two steps, one to undo the spawn's own and one for the
    // use: +1 and then -2 leaves -1.
    StepRate(std::exchange(isFirstRateDecrease, false) ? -2 : -1);
}

void FieldItemSpawnerSystem::StepRate(int steps) {
    // Steps beyond a bound are lost, so the next step the other way takes effect at once.
    upDownRatio = Clamp(upDownRatio + steps, -MAX_UP_DOWN_RATIO, MAX_UP_DOWN_RATIO);
    // Worked out afresh from the ratio instead of being adjusted, so the wait can't drift over
    // many steps.
    spawnTime = SPAWN_MAX_INTERVAL + UP_DOWN_VALUE * static_cast<float>(upDownRatio);
}

}  // namespace Velmora
