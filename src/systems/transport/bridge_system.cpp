/*
 * Supplies the bridge's side of a repair flow: spawned bridges get their collider and saved state,
 * each update hands them to RepairIterator, and small accessors expose their prompt and flags.
 */
#include "systems/transport/bridge_system.h"

#include "engine/time.h"
#include "model/components/bridge_component.h"
#include "model/save/player_in_game_save_data.h"
#include "services/ads/ad_type_definition.h"
#include "views/world/repair_canvas.h"

namespace Velmora {

namespace {
// The cast is unchecked, so a site passed to this system must be a bridge. OnUpdate meets this by
// taking its sites from BridgeGroup.
BridgeComponent& Bridge(ARepairable& site) { return static_cast<BridgeComponent&>(site); }
}  // namespace

void BridgeSystem::SetupEvents() { gameEvent->onSpawnedEntity.Add(this, &BridgeSystem::OnSpawnedEntity); }

void BridgeSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto bridge = entity->GetComponent<BridgeComponent>();
    if (!bridge) return;
    SetupCollider(bridge);
    LoadSaveData(*bridge);
}

void BridgeSystem::OnUpdate(float) {
    entityManager->Foreach<BridgeGroup>([this](BridgeGroup& group) { RepairIterator(*group.data1); });
}

ARepairSystem::Kind BridgeSystem::GetKind() const {
    return {.rewardAdType = AdTypeDefinition::RewardAdType_Bridge_Repair,
            .adWatched = &GameEvent::onByteBrewEventRewardAds_RepairBridge};
}

RepairCanvas& BridgeSystem::Prompt(ARepairable& site) const { return *Bridge(site).repairCanvas; }
// Returned by reference, so the caller can start or stop the repair through it.
bool& BridgeSystem::Running(ARepairable& site) const { return Bridge(site).isRepairStarted; }
bool BridgeSystem::NeedsRepair(ARepairable& site) const { return !Bridge(site).isRepairComplete; }
// From here on NeedsRepair answers false for this bridge.
void BridgeSystem::OnRepaired(ARepairable& site) { Bridge(site).isRepairComplete = true; }

bool BridgeSystem::IsAnyRunning() const {
    return static_cast<bool>(entityManager->GetFirst<BridgeGroup>(
        [](Ref<Entity> entity) { return entity->GetComponent<BridgeComponent>()->isRepairStarted; }));
}

RepairSiteSaveData* BridgeSystem::FindRecord(const ARepairable& site) const {
    // Records are matched by the site's id, so ids must be distinct within a floor.
    return FindById(floorSaveData->brokenBridges, site.id);
}

void BridgeSystem::AddRecord(const ARepairable& site) {
    floorSaveData->brokenBridges.push_back(std::make_shared<BrokenBridgeSaveData>(site.id, Time::Now(), false));
    // Stops at the type's largest value instead of overflowing.
    repairSaveData->bridgeCount = SaturatingAdd(repairSaveData->bridgeCount, 1);
}

void BridgeSystem::OfferRepair(ARepairable& site, Zone zone) {
    ReopenPrompt(site);
    // Only the near zone offers the start button; any other zone shows just the label.
    if (zone == Zone::Near)
        ShowStartButton(site);
    else
        Bridge(site).repairCanvas->ShowUILabelOnly();
}

}  // namespace Velmora
