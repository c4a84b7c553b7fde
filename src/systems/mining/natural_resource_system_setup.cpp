// How stones enter the floor: from their save records, or in place of coal.
#include "ecs/collider_trigger_listener.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/natural_resource_data.h"
#include "model/game_constants.h"
#include "model/grid/floor_grid.h"
#include "systems/mining/natural_resource_system.h"
#include "views/world/stone_animator.h"

namespace Velmora {
namespace {

constexpr const char* spareRockCell = "rockB";

const DropItemAttribute& DropOf(const NaturalResourceComponent& stone) {
    return *stone.naturalResourceData->dropItemAttribute;
}

bool IsCoal(const NaturalResourceComponent& stone) { return DropOf(stone).dropItemType == DropItemType::Coal; }

NaturalResourceSaveData FreshRecord(const NaturalResourceComponent& stone) {
    return {stone.id, DropOf(stone).id, stone.naturalResourceData->durability};
}

/// A turn that depends only on the cell, so that a vein does not look stamped and stays as it was after a reload.
float YawOf(Vec2Int cell) {
    const uint32_t hash = (static_cast<uint32_t>(cell.x) * 73 + static_cast<uint32_t>(cell.y) * 151) * 2654435761u;
    return static_cast<float>((hash >> 8 ^ hash >> 19) % 360);
}

Ref<SceneObject> FirstTemplate(const FloorGrid& grid, const std::string& cellID) {
    const auto cell = std::ranges::find(grid.mainGrid, cellID, &FloorGrid::Cell::id);
    return cell == grid.mainGrid.end() ? nullptr : cell->objectTemplate;
}

}  // namespace

void NaturalResourceSystem::SpawnNaturalResource(Ref<Entity> entity) {
    const Stone stone = entity->GetComponent<NaturalResourceComponent>();
    if (!stone) return;

    // A stone from the pool is as it was left.
    PutAwayViews(stone);
    stone->playerCollector = nullptr;
    stone->state = NaturalResourceComponent::State::Idle;
    stone->model->SetActive(true);
    stone->model->SetLocalEulerAngles({0, YawOf(stone->id), 0});

    if (!IsDueForChange(stone)) return RestoreStone(stone);
    const StoneRecords::Record record = CheckSaveData(stone);
    stone->durability = record->currentDurability;
    const Stone rock = ChangeCoalResource(stone);
    for (int drop = 0; drop < record->unpickedDropCount; ++drop) gameEvent->onEnforceGenerateDropItem(rock);
}

void NaturalResourceSystem::RestoreStone(Stone stone) {
    const NaturalResourceData& data = *stone->naturalResourceData;
    const std::string& dropID = DropOf(*stone).id;
    NaturalResourceSaveData& record = *CheckSaveData(stone);
    // The floor's layout has changed since the save: the record tells of a stone that is no longer there.
    if (record.dropItemID != dropID) record = FreshRecord(*stone);
    stone->durability = std::min(record.currentDurability, data.durability);

    if (stone != arrivingRock) gameEvent->onLoadDropItem(stone, record.unpickedDropCount);
    const int delivered =
        data.resourceDropCount - GetRemainDropCount(data, stone->durability) - record.unpickedDropCount;
    gameStat->sellDropItemCount.SetElement(dropID, SaturatingAdd(gameStat->sellDropItemCount[dropID], delivered));
    if (stone->durability <= 0) return gameEvent->onRemovedEntity(stone->owner);

    SetUpAssignPoints(stone);
    if (stone->durability == data.durability) return;
    ShowHealthBar(stone);
    const Ref<StoneAnimator> looks = data.stoneAnimatorTemplate->Get<StoneAnimator>();
    if (looks && looks->IsHealthLessThanFirstMeshHealthHealth(data.HealthRatio(stone->durability)))
        SetupStoneAnimator(stone);
}

void NaturalResourceSystem::SetUpAssignPoints(Stone stone) {
    // Not cleared sooner: a rock reused for a broken cell may still have miners to hand back.
    stone->assignPoints.clear();
    for (SceneObject* child : stone->assignPointRoot->Children()) {
        const Ref<Entity> entity = EntityOf(child);
        if (!entity) continue;
        const auto point = entity->GetComponent<MinionAssignPointComponent>();
        if (!point) return;
        stone->assignPoints.push_back(point);
        gameEvent->onSpawnedEntity(entity);
    }
    if (stone->listener) stone->listener->owner = stone->owner;
}

StoneRecords::Record NaturalResourceSystem::CheckSaveData(Stone stone) {
    return records.FindOrAdd(FreshRecord(*stone));
}

void NaturalResourceSystem::SaveFloorInfo(std::shared_ptr<FloorSaveData> floor) {
    if (floor == saveData) return;
    StoneRecords target{floor};
    for (const StoneRecords::Record& record : saveData->naturalResources) *target.FindOrAdd(*record) = *record;
}

void NaturalResourceSystem::LoadFloorInfo(std::shared_ptr<FloorSaveData> floor) {
    saveData->naturalResources = floor->naturalResources;
}

/// The record on the template of the rock that takes the place of coal; null on a floor without one.
NaturalResourceSystem::Stone NaturalResourceSystem::FindReplacement() {
    if (!resourceComponent) {
        const Ref<FloorDefinition> floor = gameEvent->getCurrentFloorDefinition();
        if (!floor || !floor->floorGrid) return {};
        Ref<SceneObject> rock = FirstTemplate(*floor->floorGrid, FixedIds::rockCell);
        if (!rock) rock = FirstTemplate(*floor->floorGrid, spareRockCell);
        if (rock) resourceComponent = rock->Get<EntityComponent>();
    }
    const Stone rock = resourceComponent ? resourceComponent->GetComponentRaw<NaturalResourceComponent>() : nullptr;
    return rock && !IsCoal(*rock) ? rock : nullptr;
}

bool NaturalResourceSystem::IsDueForChange(Stone stone) {
    return IsCoal(*stone) && (isNormaClear || gameEvent->getIsNormalClear()) && FindReplacement();
}

void NaturalResourceSystem::ChangeCoalResources() {
    const Stone replacement = FindReplacement();
    if (!replacement) return;
    std::vector<Stone> coal;
    entityManager->Foreach<NaturalResourceGroup>([&](NaturalResourceGroup& group) {
        if (IsCoal(*group.data1)) coal.push_back(group.data1);
    });
    for (const Stone& stone : coal) ChangeCoalResource(stone);
    gameEvent->onExchangeDropItems(replacement->naturalResourceData->dropItemAttribute);
    isNormaClear = true;
}

NaturalResourceSystem::Stone NaturalResourceSystem::ChangeCoalResource(Stone old) {
    // The record changes hands first, so that the rock sets itself up from it as any other stone does.
    const NaturalResourceData& rockData = *FindReplacement()->naturalResourceData;
    NaturalResourceSaveData& record = *CheckSaveData(old);
    if (record.dropItemID != rockData.dropItemAttribute->id) {
        record.dropItemID = rockData.dropItemAttribute->id;
        const float health = Clamp01(old->naturalResourceData->HealthRatio(old->durability));
        record.currentDurability = FloorToInt(health * static_cast<float>(rockData.durability));
    }

    const Ref<Entity> entity = TakeFromPool(resourceComponent);
    const Stone rock = arrivingRock = entity->GetComponent<NaturalResourceComponent>();
    entity->transform->SetPosition(old->owner->transform->Position());
    rock->id = old->id;
    gameEvent->onSpawnedEntity(entity);
    arrivingRock = nullptr;

    PutAwayViews(old);
    gameEvent->onFinishCollect(old);
    // Its miners swing on for a moment, and must not prepare or damage it again.
    old->durability = 0;
    gameEvent->onRemovedEntity(old->owner);
    return rock;
}

}  // namespace Velmora
