/*
 * Decides when a minecart is loaded, boarded or sent off, from a player entering and leaving the
 * trigger area of a station. Entry records the occupant and either starts a load or arms a gauge
 * that OnUpdate fills; a full gauge puts the player aboard, and stepping away from a loaded cart
 * sends it off. The cart's own system writes isMove and enterPlayerObject, which are only read
 * here, and the two systems talk through gameEvent. Stations are open from ActiveActionArea until
 * EnableActionArea.
 */
#include "systems/transport/minecart_action_area_system.h"

#include "ecs/collider_trigger_listener.h"
#include "model/components/drop_item_component.h"
#include "model/components/minecart_component.h"
#include "model/components/player_input_component.h"
#include "model/components/railway_component.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "systems/framework/delivery.h"
#include "systems/framework/tween_system.h"
#include "views/world/minecart_action_area_canvas.h"

namespace Velmora {

namespace {

using Mode = MinecartActionAreaCanvas::AnimationMode;

/// As long as the last piece is in the air.
constexpr float loadSettleSeconds = 0.8f;

Ref<MinecartComponent> CartOf(const MinecartActionAreaComponent& area) {
    return area.minecartComponent ? area.minecartComponent->GetComponentRaw<MinecartComponent>() : nullptr;
}

// A player can take their place while the cart is still at the other station. The gauge then waits
// until the cart's arrival marks this side as current, and until then it does not keep
// CallMinecart from fetching the cart.
bool IsGaugeRunning(const MinecartActionAreaComponent& area) {
    return area.isRide && area.innerEntityComponent && area.isCurrentSide;
}

// Clears the occupant as well as the gauge, so a later trigger exit finds nobody and does nothing.
// Boarding relies on this: the rider's own exit must not count as walking off.
void Vacate(MinecartActionAreaComponent& area) {
    area.innerEntityComponent = nullptr;
    area.isRide = false;
    area.canvas->HideFill();
    area.canvas->PlayAnimation(area.isFarSide ? Mode::Sell : Mode::RideBig);
}

}  // namespace

void MinecartActionAreaSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &MinecartActionAreaSystem::OnSpawnedEntity);
    gameEvent->onActiveActionArea.Add(this, &MinecartActionAreaSystem::ActiveActionArea);
    gameEvent->onEnableActionArea.Add(this, &MinecartActionAreaSystem::EnableActionArea);
    gameEvent->onStartMoveMinecart.Add(this, &MinecartActionAreaSystem::SetCanvasAlpha);
}

void MinecartActionAreaSystem::ForeachAreaOf(Ref<MinecartComponent> cart, const std::function<void(Area&)>& visit) {
    entityManager->Foreach<MinecartActionAreaGroup>([&](MinecartActionAreaGroup& group) {
        if (CartOf(*group.data1) == cart) visit(*group.data1);
    });
}

void MinecartActionAreaSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto area = entity->GetComponent<Area>();
    if (!area) return;
    area->collider->SetTrigger(true);
    area->triggerListener->owner = entity;
    area->triggerListener->onTriggerEnter.Add(this, &MinecartActionAreaSystem::InnerActionArea);
    area->triggerListener->onTriggerExit.Add(this, &MinecartActionAreaSystem::OutActionArea);
    // A station stays hidden until its cart goes into service and ActiveActionArea shows it.
    entity->sceneObject->SetActive(false);
}

void MinecartActionAreaSystem::ActiveActionArea(Ref<MinecartComponent> cart) {
    ForeachAreaOf(cart, [this](Area& area) {
        area.owner->sceneObject->SetActive(true);
        // Iterate fires this callback when the gauge is full. The position it passes is not used.
        area.onPutPlayerInMinecart.Set(this, [this, area = Ref<Area>(&area)](Vec3) { PutPlayerToMinecart(*area); });
        area.canvas->PlayAnimation(area.isFarSide ? Mode::Sell : Mode::Ride);
    });
}

// Closes the cart's stations when a stone blocks its rails. The occupant is dropped too, so
// boarding needs a new trigger entry after the stations reopen.
void MinecartActionAreaSystem::EnableActionArea(Ref<MinecartComponent> cart) {
    ForeachAreaOf(cart, [](Area& area) {
        // A trigger that is switched off reports no exit.
        Vacate(area);
        area.owner->sceneObject->SetActive(false);
        area.onPutPlayerInMinecart.Clear();
    });
}

// The flag names the end from which the run starts, so the station being left goes dim. Arrival
// picks the current side afresh and brightens it again.
void MinecartActionAreaSystem::SetCanvasAlpha(Ref<MinecartComponent> cart, bool isFarSide) {
    ForeachAreaOf(cart, [isFarSide](Area& area) {
        if (area.isFarSide == isFarSide) area.canvas->SetAlpha(MinecartActionAreaCanvas::dimmedAlpha);
    });
}

void MinecartActionAreaSystem::InnerActionArea(Ref<Entity> areaEntity, Ref<Collider> other) {
    if (!other->CompareTag(Tags::player)) return;
    const auto area = areaEntity->GetComponent<Area>();
    const auto collector = RecordOf<NaturalResourceCollectorComponent>(other->GetSceneObject());
    const Ref<MinecartComponent> cart = CartOf(*area);
    // A running or occupied cart takes no one. The rider stays recorded until the hop out is over,
    // so an entry during that hop does not begin a new boarding.
    if (!collector || !cart || cart->enterPlayerObject || cart->isMove) return;
    if (!gameEvent->onCheckCanMinecartMove(cart) || area->innerEntityComponent) return;

    area->innerEntityComponent = other->Self().Get<EntityComponent>();
    area->canvas->PlayAnimation(Mode::Ride);
    area->timer = 0;
    // This call must come before isRide is set, because PutDropItem raises isLoading at once when
    // it starts a load. With stones to load the gauge stays off; with an empty stack the player
    // can board right away.
    if (area->isCurrentSide && area->isFarSide && !cart->HasLoad()) PutDropItem(collector, cart, area);
    // A load starts the gauge itself when it is done.
    area->isRide = !cart->isLoading;
}

void MinecartActionAreaSystem::OutActionArea(Ref<Entity> areaEntity, Ref<Collider> other) {
    if (!other->CompareTag(Tags::player) || !RecordOf<PlayerInputCompoennt>(other->GetSceneObject())) return;
    Area& area = *areaEntity->GetComponent<Area>();
    if (!area.innerEntityComponent) return;
    Vacate(area);
    // Only a cart that stands here is sent off, and not from under pieces that are still in the air.
    const Ref<MinecartComponent> cart = CartOf(area);
    // If the player leaves during a load, nothing is sent from here. PutDropItemIE finds the place
    // empty at its end and sends the cart itself.
    if (area.isCurrentSide && cart->HasLoad() && !cart->isLoading) gameEvent->onStartMoveMinecart(cart, area.isFarSide);
}

void MinecartActionAreaSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<MinecartActionAreaGroup>([&](MinecartActionAreaGroup& group) {
        Iterate(*group.data1, deltaTime);
        CallMinecart(*group.data1);
    });
}

void MinecartActionAreaSystem::Iterate(Area& area, float deltaTime) {
    if (!IsGaugeRunning(area)) return;
    area.canvas->ShowFill();
    // A timer equal to gaugeTime still counts as filling. With a gaugeTime of 1 and steps of 0.5,
    // three calls bring the timer to 0.5, 1 and 1.5, and the fourth call boards the player.
    if (area.timer <= area.gaugeTime) {
        area.timer += deltaTime;
        area.canvas->SetFill(area.timer / area.gaugeTime);
        return;
    }
    // The lines after this reset the gauge even when PutPlayerToMinecart turns the boarding down,
    // so it does not try again every frame.
    area.onPutPlayerInMinecart(Vec3{0});
    area.canvas->HideFill();
    area.timer = 0;
    area.isRide = false;
}

void MinecartActionAreaSystem::PutPlayerToMinecart(Area& area) {
    const Ref<MinecartComponent> cart = CartOf(area);
    if (!area.innerEntityComponent || !area.isCurrentSide || !cart || cart->isMove) return;
    // Control goes off before the cart is told, since EnterPlayer hands it back if there is no
    // seat. Vacate comes last because the event still needs the occupant.
    gameEvent->onChangePlayable(false);
    gameEvent->OnMinecartEnterPlayer(cart, area.innerEntityComponent->GetSceneObject(), area.isFarSide);
    Vacate(area);
}

// Runs every frame for each station, and the isMove check keeps a run that is under way from being
// asked for again.
void MinecartActionAreaSystem::CallMinecart(Area& area) {
    if (gameStat->isExchanging || area.isCurrentSide) return;
    const Ref<MinecartComponent> cart = CartOf(area);
    if (!cart || cart->HasLoad() || cart->isMove || !gameEvent->onIsAngleOfView(area.owner->transform->Position()))
        return;
    // The run starts at the other end, hence the negation: a station whose isFarSide is false
    // sends true, and the cart runs its spline backwards toward it.
    if (gameEvent->onCheckCanMinecartMove(cart) && !IsBeingLoadedOrBoarded(cart))
        gameEvent->onStartMoveMinecart(cart, !area.isFarSide);
}

// A gauge filling at the other station counts too, so the cart is not called away from a player
// who is about to board.
bool MinecartActionAreaSystem::IsBeingLoadedOrBoarded(Ref<MinecartComponent> cart) {
    bool isBusy = cart->isLoading || cart->enterPlayerObject;
    ForeachAreaOf(cart, [&](Area& area) { isBusy = isBusy || IsGaugeRunning(area); });
    return isBusy;
}

void MinecartActionAreaSystem::PutDropItem(Ref<NaturalResourceCollectorComponent> collector,
                                           Ref<MinecartComponent> cart, Ref<Area> area) {
    if (collector->dropItems.empty() || gameStat->isExchanging || collector->isRelease) return;
    // Both flags go up before the routine starts and come down together at its end. The cart's own
    // lists stay empty until all pieces have been sent, so isLoading is what keeps the cart from
    // being called away meanwhile.
    collector->isRelease = cart->isLoading = true;
    StartSequence(PutDropItemIE(collector, cart, area));
}

Routine MinecartActionAreaSystem::PutDropItemIE(Ref<NaturalResourceCollectorComponent> collector,
                                                Ref<MinecartComponent> cart, Ref<Area> area) {
    // The stack can change meanwhile: it loses its coal when the floor's quota is met.
    const std::vector<Ref<DropItemComponent>> batch(collector->dropItems.rbegin(), collector->dropItems.rend());
    // Holds only the pieces really sent. Its size is also the next storage slot, so a skipped
    // piece leaves no gap in the cart.
    std::vector<Ref<DropItemComponent>> loaded;
    DeliveryPacing pacing(Tuning(), batch.size());
    // The batch runs from the back of the stack: A, B, C is sent as C, B, A.
    for (const Ref<DropItemComponent>& item : batch) {
        if (std::ranges::count(collector->dropItems, item) == 0) continue;
        const Vec3 place =
            GetStoragePoint(item->attribute->baseScale * item->attribute->colliderScale, cart->storageSize,
                            static_cast<int>(loaded.size()), cart->oreStoragePoint->Position());
        gameEvent->onPutItemEffect(item, item->owner->sceneObject, place);
        gameEvent->onVibrate(HapticsType::Light);
        loaded.push_back(item);
        // Sent pieces stay in dropItems until the loop is over, so they are subtracted for the
        // display: of 5 carried, 3 are left after the second. The stack may shrink meanwhile, and
        // 1 - 2 would give -1, which is shown as 0.
        const int left = static_cast<int>(std::ssize(collector->dropItems) - std::ssize(loaded));
        gameEvent->onChangeStoneListCount(std::max(left, 0), collector->currentItemCapacity);
        co_await pacing.AfterItem();
        PlaySE(Tuning().putStoneSoundClip);
    }

    co_await NextFrame();
    for (const Ref<DropItemComponent>& item : loaded) {
        // The erase decides who holds the piece. One that left the stack during the loop is not
        // given to the cart, so it cannot end up in two places.
        if (std::erase(collector->dropItems, item) == 0) continue;
        item->owner->transform->SetParent(cart->oreStoragePoint);
        (item->attribute->dropItemType == DropItemType::RareOre ? cart->oreDropItems : cart->coalDropItemList)
            .push_back(item);
    }
    co_await TweenSystem::WaitTime(loadSettleSeconds);

    collector->isRelease = cart->isLoading = false;
    // Entry left isRide false because of the load, so the gauge of a waiting player is started
    // here.
    if (area->innerEntityComponent) {
        area->isRide = true;
        gameEvent->onByteBrewEventMinecartRide();
    } else {
        gameEvent->onStartMoveMinecart(cart, area->isFarSide);
        gameEvent->onByteBrewEventMinecartSell();
    }
}

}  // namespace Velmora
