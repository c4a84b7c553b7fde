/*
 * Moves coal from a carrier or a minecart into a drill's fuel tank. A carrier on the pad starts
 * PutCoalIE, either on entering or through the offer passed to padWatch, and a minecart event
 * starts PutMinecartCoalIE at the nearest point. Both send pieces off one by one until the tank
 * would be full, and Charge then books them together. During a delivery the tank and the source
 * list therefore lag behind what is seen, and the difference is held in taken.
 */
#include "systems/mining/coal_release_point_system.h"

#include <algorithm>

#include "ecs/collider_trigger_listener.h"
#include "engine/physics/collider.h"
#include "model/components/drop_item_component.h"
#include "model/components/fuel_tank_component.h"
#include "model/components/minecart_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/resources_data.h"
#include "systems/framework/delivery.h"

namespace Velmora {
namespace {

using Items = std::vector<Ref<DropItemComponent>>;

// The price of a piece is also its worth as fuel, as Charge passes this sum on to the tank. Adding
// with saturation keeps a huge load from overflowing.
int SumOfPrices(const Items& items) {
    int sum = 0;
    for (const Ref<DropItemComponent>& item : items) sum = SaturatingAdd(sum, item->attribute->price);
    return sum;
}

// Counts the pieces already sent, which the tank does not show yet. With 90 of 100 in the tank and
// pieces worth 4, the sums are 94, 98 and 102, so three pieces go and the last one overshoots.
bool WouldFill(const FuelTankComponent& tank, const Items& taken) {
    return SaturatingAdd(tank.fuelAmount, SumOfPrices(taken)) >= tank.maxFuelAmount;
}

DeliveryPacing CoalPacing(const ResourcesData& tuning, size_t count) {
    DeliveryPacing pacing(tuning, count);
    // A piece goes back to the pool after its one-second flight, and must be accounted for before it is reused.
    pacing.timeLimit = 0.9f;
    return pacing;
}

void RemoveArea(Ref<CoalReleasePointComponent> point) {
    // Switches off the whole object and not just the collider, so OpenAll, which enables
    // colliders, does not reopen a removed area.
    point->collider->Self().SetActive(false);
    point->releaseAreaCanvas->SetActive(false);
}

}  // namespace

void CoalReleasePointSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &CoalReleasePointSystem::OnSpawnedEntity);
    gameEvent->onNormaClear.Add(this, &CoalReleasePointSystem::RemoveAllAreas);
    gameEvent->onFloorCleared.Add(this, &CoalReleasePointSystem::RemoveAllAreas);
    gameEvent->onRemoveCoalReleaseArea.Add(this, RemoveArea);
    gameEvent->onSearchCoalReleasePoint.Add(this, &CoalReleasePointSystem::SearchCoalReleasePoint);
    gameEvent->onPutMinecartDorpItems.Add(this, &CoalReleasePointSystem::PutMinecartCoal);
    gameEvent->onTutorialLookAtDrill.Add(this, [this](bool) { OpenAll(); });
}

void CoalReleasePointSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto point = entity->GetComponent<CoalReleasePointComponent>();
    if (!point) return;
    // Before the quest is revealed the point is wired but its collider is off, so nobody can
    // enter. OpenAll turns it on later.
    if (!IsRevealed(Tuning().deliverCoalFirstQuest)) point->collider->SetEnabled(false);
    point->listener->owner = entity;
    point->listener->onTriggerEnter.Add(this, &CoalReleasePointSystem::OnEnter);
    point->listener->onTriggerExit.Add(this, &CoalReleasePointSystem::OnExit);
    point->position = entity->transform->Position();
}

void CoalReleasePointSystem::OnEnter(Ref<Entity> pointEntity, Ref<Collider> other) {
    const auto point = pointEntity->GetComponent<CoalReleasePointComponent>();
    const auto carrier = CarrierReadyToDeliver(other);
    if (carrier) {
        // The flag marks the carrier as delivering and is set by whoever starts PutCoalIE, which
        // itself just clears it at the end.
        carrier->isRelease = true;
        StartSequence(PutCoalIE(point->targetObject, carrier));
    }
    // Pieces on their way stay in dropItems until Charge, so a carrier whose delivery has just
    // begun still counts as having coal.
    const bool isServed = carrier && !ItemsOfType(carrier->dropItems, DropItemType::Coal).empty();
    const auto offer = [this, point](auto visitor) { return Offer(point, visitor); };
    if (Routine visit = padWatch.Visit(point->collider, other, isServed, offer, "COAL ONLY", *gameEvent))
        StartSequence(std::move(visit));
}

void CoalReleasePointSystem::OnExit(Ref<Entity> pointEntity, Ref<Collider> other) {
    padWatch.Leave(pointEntity->GetComponent<CoalReleasePointComponent>()->collider, other);
}

// Gives one of three answers: nothing when there is no tank or it is full, a refusal when the
// carrier has no coal, and otherwise a delivery ready to run.
PadOffer CoalReleasePointSystem::Offer(Ref<CoalReleasePointComponent> point,
                                       Ref<NaturalResourceCollectorComponent> carrier) {
    const auto tank = RecordOf<FuelTankComponent>(point->targetObject);
    if (!tank || tank->fuelAmount >= tank->maxFuelAmount) return {};
    if (ItemsOfType(carrier->dropItems, DropItemType::Coal).empty()) return {.isRefused = true};
    carrier->isRelease = true;
    return {.delivery = PutCoalIE(point->targetObject, carrier)};
}

// Delivers a carrier's coal from the back of its coal list. The name carried refers to the live
// load, while coal is a separate list that shrinks with each piece.
Routine CoalReleasePointSystem::PutCoalIE(Ref<SceneObject> drill, Ref<NaturalResourceCollectorComponent> carrier) {
    const auto tank = RecordOf<FuelTankComponent>(drill);
    Items& carried = carrier->dropItems;
    Items coal = ItemsOfType(carried, DropItemType::Coal);
    Items taken;
    DeliveryPacing pacing = CoalPacing(Tuning(), coal.size());
    for (; !coal.empty() && !WouldFill(*tank, taken); coal.pop_back()) {
        const Ref<DropItemComponent> item = coal.back();
        // The index counts in the whole load and not among the coal alone: in ore, coal, ore the
        // coal is at 1.
        const auto index = static_cast<int>(std::ranges::find(carried, item) - carried.begin());
        FlyIntoDrill(item, drill);
        gameEvent->onDropItemAdjustmentPosition(carrier, item, index);
        gameEvent->onVibrate(HapticsType::Light);
        taken.push_back(item);
        co_await pacing.AfterItem();
        PlaySE(Tuning().putStoneSoundClip);
        // Sent pieces are still in the live load and have to be subtracted: 10 carried with 3 sent
        // shows 7.
        gameEvent->onChangeStoneListCount(static_cast<int>(std::ssize(carried) - std::ssize(taken)),
                                          carrier->currentItemCapacity);
    }
    carrier->isRelease = false;
    Charge(tank, taken, carried);
}

void CoalReleasePointSystem::PutMinecartCoal(Ref<MinecartComponent> minecart) {
    if (minecart->coalDropItemList.empty()) return;
    const Vec3 cartPosition = minecart->owner->transform->Position();
    if (const Ref<Entity> nearest = entityManager->GetClosestEntityToPoint<CoalReleasePointGroup>(cartPosition))
        StartSequence(PutMinecartCoalIE(nearest->GetComponent<CoalReleasePointComponent>()->targetObject, minecart));
}

Routine CoalReleasePointSystem::PutMinecartCoalIE(Ref<SceneObject> drill, Ref<MinecartComponent> minecart) {
    const auto tank = RecordOf<FuelTankComponent>(drill);
    // What the player adds while the cart is being emptied is no part of this load, and stays in it.
    Items load = minecart->coalDropItemList;
    Items coal = ItemsOfType(load, DropItemType::Coal);
    Items taken;
    DeliveryPacing pacing = CoalPacing(Tuning(), coal.size());
    for (; !coal.empty() && !WouldFill(*tank, taken); coal.pop_back()) {
        FlyIntoDrill(coal.back(), drill);
        taken.push_back(coal.back());
        // Taking each sent piece out of the copy leaves in it, at the end, what the tank did not
        // receive.
        std::erase(load, coal.back());
        co_await pacing.AfterItem();
    }
    // If the tank was full from the start, the cart keeps its whole load.
    if (taken.empty()) co_return;
    Charge(tank, taken, minecart->coalDropItemList);

    // By now load holds just the pieces that were not sent, and these leave the game. With 10 in
    // the cart, 6 sent and 2 added meanwhile, 4 are removed here and the 2 stay.
    gameEvent->onRemoveDropItemList(load);
    for (const Ref<DropItemComponent>& leftover : load) {
        std::erase(minecart->coalDropItemList, leftover);
        leftover->owner->transform->SetParent(nullptr);
        gameEvent->onRemovedEntity(leftover->owner);
    }
}

void CoalReleasePointSystem::FlyIntoDrill(Ref<DropItemComponent> item, Ref<SceneObject> drill) {
    item->owner->transform->SetParent(drill);
    gameEvent->onReleaseItemEffect(item, item->owner->sceneObject, drill, false);
}

// Books a finished delivery. The list taken is a copy that can be filtered freely, while heldIn is
// the live list of the carrier or cart and loses the booked pieces. If 3 were sent and 1 has since
// left heldIn, 2 are charged.
void CoalReleasePointSystem::Charge(Ref<FuelTankComponent> tank, Items taken, Items& heldIn) {
    // Meeting the quota by another way takes carried coal out of the game, and out of the tallies.
    std::erase_if(taken, [&](Ref<DropItemComponent> item) { return std::ranges::count(heldIn, item) == 0; });
    // When no piece is left to book, neither the tank nor the tallies hear of the delivery.
    if (taken.empty()) return;
    gameEvent->onChargeCoal(tank, SumOfPrices(taken));
    gameEvent->onRemoveDropItemList(taken);
    for (const Ref<DropItemComponent>& item : taken) std::erase(heldIn, item);
}

// For RareOre the result is null, as it is when there are no points. For other kinds it is the
// last point visited, as each one overwrites the one before.
Ref<CoalReleasePointComponent> CoalReleasePointSystem::SearchCoalReleasePoint(Ref<DropItemAttribute> kind) {
    Ref<CoalReleasePointComponent> last;
    if (kind->dropItemType != DropItemType::RareOre)
        entityManager->Foreach<CoalReleasePointGroup>([&](CoalReleasePointGroup& group) { last = group.data1; });
    return last;
}

void CoalReleasePointSystem::OpenAll() {
    entityManager->Foreach<CoalReleasePointGroup>(
        [](CoalReleasePointGroup& group) { group.data1->collider->SetEnabled(true); });
}

void CoalReleasePointSystem::RemoveAllAreas() {
    entityManager->Foreach<CoalReleasePointGroup>([](CoalReleasePointGroup& group) { RemoveArea(group.data1); });
}

}  // namespace Velmora
