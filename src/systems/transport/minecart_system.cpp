/*
 * Keeps each minecart's service state in step with its repair record and its rails. Clear rails
 * put a repaired cart into service, or refresh the prompt of one that awaits repair, and a blocked
 * rail takes it out again. ARepairSystem drives the repair through the overrides, and a finished
 * repair ends in SetIsLiberation, just as cleared rails do. The record tells whether the repair is
 * done, while isLiberation is the live state that a run needs.
 */
#include "systems/transport/minecart_system.h"

#include "engine/animation/spline_container.h"
#include "engine/animation/spline_follower.h"
#include "engine/time.h"
#include "model/components/minecart_component.h"
#include "model/components/railway_component.h"
#include "model/save/player_in_game_save_data.h"
#include "services/ads/ad_type_definition.h"
#include "views/world/repair_canvas.h"

namespace Velmora {

namespace {

MinecartComponent& Cart(ARepairable& site) { return static_cast<MinecartComponent&>(site); }

Ref<RailwayComponent> RailwayOf(const MinecartComponent& cart) {
    return cart.railwayComponent ? cart.railwayComponent->GetComponentRaw<RailwayComponent>() : nullptr;
}

}  // namespace

void MinecartSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &MinecartSystem::OnSpawnedEntity);
    gameEvent->onMinecartLiberation.Add(this, &MinecartSystem::MinecartLiberation);
    gameEvent->onMinecartOperation.Add(this, &MinecartSystem::MinecartOperation);
    gameEvent->onSetLiberation.Add(this, &MinecartSystem::SetIsLiberation);
    gameEvent->onCheckCanMinecartMove.Add(this, &MinecartSystem::GetIsCanMove);
    gameEvent->onStartMoveMinecart.Add(this, &MinecartSystem::StartMoveSplines);
    gameEvent->OnMinecartEnterPlayer.Add(this, &MinecartSystem::EnterPlayer);
    gameEvent->onChangePlayable.Add(this, &MinecartSystem::CheckChangePlayable);
    // LookAlongRail reads this same container, so it has to be set before a cart is reset or
    // boarded.
    gameEvent->onSetSplineContainer.Add(this, [](Ref<MinecartComponent> cart, Ref<RailwayComponent> railway) {
        cart->splineFollower->container = railway->splineContainer;
    });
    gameEvent->onResetMinecart.Add(
        this, [](Ref<MinecartComponent> cart) { cart->owner->transform->SetRotation(LookAlongRail(*cart)); });
}

void MinecartSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto cart = entity->GetComponent<MinecartComponent>();
    if (!cart) return;
    // The cart starts at the end of its spline. This comes before the search for the current side,
    // which measures distances from the cart's position.
    cart->splineFollower->SetElapsedTime(cart->splineFollower->duration);
    SetupCollider(cart);
    CheckActionAreaIsCurrentSide(*cart);
    // A cart that was whole from the start loads nothing here; its record is made, if missing,
    // when its rails are reported clear.
    if (!cart->isInitiallyRepaired) LoadSaveData(*cart);
}

void MinecartSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<MinecartGroup>([&](MinecartGroup& group) {
        MoveIterator(group.data1, deltaTime);
        RepairIterator(*group.data1);
    });
}

void MinecartSystem::MinecartLiberation(Ref<RailwayComponent> railway) {
    entityManager->Foreach<MinecartGroup>([&](MinecartGroup& group) {
        MinecartComponent& cart = *group.data1;
        if (RailwayOf(cart) != railway) return;
        if (!NeedsRepair(cart)) {
            // SetIsLiberation does nothing without a record, and a cart that was whole from the
            // start may have none yet. It is added directly and not through AddRecord, so
            // minecartCount does not rise for a repair that never took place.
            if (!FindRecord(cart))
                floorSaveData->minecarts.push_back(std::make_shared<MinecartSaveData>(cart.id, Time::Now(), false));
            SetIsLiberation(group.data1);
        } else if (!cart.isRepairStart && cart.repairCanvas->IsShowing()) {
            // The prompt on show may still ask for cleared rails, so it is opened again with the
            // start button.
            ReopenPrompt(cart);
            ShowStartButton(cart);
        }
    });
}

// Only the live state is dropped. The record keeps isRepairCompleted, so the next
// MinecartLiberation brings the cart back without a second repair.
void MinecartSystem::MinecartOperation(Ref<RailwayComponent> railway) {
    entityManager->Foreach<MinecartGroup>([&](MinecartGroup& group) {
        if (RailwayOf(*group.data1) != railway) return;
        group.data1->isLiberation = false;
        gameEvent->onEnableActionArea(group.data1);
    });
}

void MinecartSystem::SetIsLiberation(Ref<MinecartComponent> cart) {
    RepairSiteSaveData* record = FindRecord(*cart);
    if (!record) return;
    record->isRepairCompleted = true;
    cart->isLiberation = true;
    gameEvent->onActiveActionArea(cart);
}

bool MinecartSystem::AreRailsClear(const MinecartComponent& cart) const {
    const Ref<RailwayComponent> railway = RailwayOf(cart);
    // A cart without a railway counts as blocked. The query is more than a read: on clear rails it
    // also sets the railway's isCanOpening.
    return railway && gameEvent->getIsCanOpening(railway);
}

// Both checks count. A repair that ends while a stone lies on the rails sets isLiberation all the
// same, and then the rails alone hold the cart back.
bool MinecartSystem::GetIsCanMove(Ref<MinecartComponent> cart) { return AreRailsClear(*cart) && cart->isLiberation; }

ARepairSystem::Kind MinecartSystem::GetKind() const {
    return {.rewardAdType = AdTypeDefinition::RewardAdType_Minecart_Repair,
            .adWatched = &GameEvent::onByteBrewEventRewardAds_RepairMinecart,
            .clicksWhenShortened = true,
            .showsRepairedBeforeVisit = true};
}

RepairCanvas& MinecartSystem::Prompt(ARepairable& site) const { return *Cart(site).repairCanvas; }
// Gives a reference, so the flag can be set through it as well as read.
bool& MinecartSystem::Running(ARepairable& site) const { return Cart(site).isRepairStart; }
void MinecartSystem::OnRepaired(ARepairable& site) { SetIsLiberation(&Cart(site)); }

bool MinecartSystem::IsAnyRunning() const {
    return static_cast<bool>(entityManager->GetFirst<MinecartGroup>(
        [](Ref<Entity> entity) { return entity->GetComponent<MinecartComponent>()->isRepairStart; }));
}

RepairSiteSaveData* MinecartSystem::FindRecord(const ARepairable& site) const {
    return FindById(floorSaveData->minecarts, site.id);
}

void MinecartSystem::AddRecord(const ARepairable& site) {
    floorSaveData->minecarts.push_back(std::make_shared<MinecartSaveData>(site.id, Time::Now(), false));
    repairSaveData->minecartCount = SaturatingAdd(repairSaveData->minecartCount, 1);
}

/// Goes by the record, since a repaired cart is also out of service while a stone lies on its rails.
bool MinecartSystem::NeedsRepair(ARepairable& site) const {
    // A record alone does not mean a repaired cart, since it can exist before its repair is
    // completed.
    const RepairSiteSaveData* record = FindRecord(site);
    return !Cart(site).isInitiallyRepaired && !(record && record->isRepairCompleted);
}

// Clear rails bring the button in whatever zone the player is. On blocked rails the near zone gets
// the request to clear them, and any other zone hides the prompt.
void MinecartSystem::OfferRepair(ARepairable& site, Zone zone) {
    if (AreRailsClear(Cart(site)))
        ShowStartButton(site);
    else if (zone == Zone::Near)
        Cart(site).repairCanvas->ShowUIClearUpRailsText();
    else
        Prompt(site).HideUI(0);
}

}  // namespace Velmora
