/*
 * All ways to start a ride meet in RideVehicle, which either prolongs the current one or sets the
 * new vehicle and starts the mounting routine. Iterate watches the saved end time every frame and
 * calls GetOffVehicle when it has passed. Mounting and dismounting are routines that can overlap
 * with each other and with a new ride. They therefore look at the rider's currentRidingVehicle and
 * riderItemRenderer to learn whether they still have a say over the player's model.
 */
#include "systems/items/riding_system.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/time.h"
#include "model/components/field_item_components.h"
#include "model/components/rider_component.h"
#include "model/field_items/follow_up_sale.h"
#include "model/field_items/timed_items.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "systems/framework/tween_system.h"
#include "views/world/vehicle_renderer.h"

namespace Velmora {

void RidingSystem::SetupEvents() {
    gameEvent->onPurchaseRideVehicle.Add(this, &RidingSystem::RideGrantedVehicle);
    // An item that is used brings no time of its own, so the vehicle's effectTime is filled in; a
    // restored or granted ride comes with its seconds through onLoadRideVehicle.
    gameEvent->onRideVehicle.Add(
        this, [this](Ref<RiderComponent> rider, Ref<FieldItemComponent> item, Ref<FieldItem_Vehicle> vehicle,
                     int multiplier) { RideVehicle(rider, item, vehicle, vehicle->effectTime, multiplier); });
    gameEvent->onLoadRideVehicle.Add(this, &RidingSystem::RideVehicle);
    gameEvent->getFirstRiderComponent.Set(this, &RidingSystem::GetFirstRiderComponent);
}

void RidingSystem::OnUpdate(float) { entityManager->Foreach<RiderGroup>(this, &RidingSystem::Iterate); }

Ref<RiderComponent> RidingSystem::GetFirstRiderComponent() {
    const auto group = entityManager->GetFirstGroup<RiderGroup>();
    return group ? group->data1 : nullptr;
}

// An item is spawned at the rider's position because RideVehicle refuses to start without one, and
// the mounting takes its first pose from it. The multiplier of 1 leaves the granted seconds as
// they are.
void RidingSystem::RideGrantedVehicle(Ref<FieldItem_Vehicle> vehicle, float seconds) {
    const auto rider = GetFirstRiderComponent();
    if (!rider) return;
    const auto item = gameEvent->onEnforceSpawnFieldItem(vehicle, rider->owner->transform->Position());
    gameEvent->onLoadRideVehicle(rider, item, vehicle, seconds, 1);
}

// The multiplier scales the added time, not the time that is left. With 600 s left on the same
// vehicle, 300 s at a multiplier of 2 give an end 1200 s from now. On another vehicle the same
// call gives 600 s from now, and the rest of the old ride is lost.
void RidingSystem::RideVehicle(Ref<RiderComponent> rider, Ref<FieldItemComponent> item, Ref<FieldItem_Vehicle> vehicle,
                               float seconds, int multiplier) {
    if (!rider || !item) return;
    seconds *= static_cast<float>(multiplier);
    const bool isExtension = rider->currentRidingVehicle && rider->currentRidingVehicle->id == vehicle->id;
    rider->finishTime = (isExtension ? rider->finishTime : Time::Now()).AddSeconds(seconds);
    rider->ridingRemainTime = static_cast<float>((rider->finishTime - Time::Now()).TotalSeconds());
    // The model is already in place, so the extension only moves the saved end and the timer on
    // screen. Going further would mount the same vehicle again.
    if (isExtension) {
        gameEvent->onAddTimer(vehicle->id, seconds);
        gameEvent->onAddTimerUI(vehicle->id, seconds);
        return;
    }
    rider->currentRidingVehicle = vehicle;
    // Iterate compares the saved end with the clock. An old end left in the record of the
    // purchased vehicle would throw the rider off at the next pass.
    gameEvent->onSetFieldItemSaveData(vehicle->id, seconds);
    gameStat->ridingVehicle = vehicle;
    gameEvent->onShowTimerUI(vehicle->id, rider->ridingRemainTime, vehicle->Icon());
    StartSequence(RideVehicleIE(rider, item, vehicle));
}

// Failures derived from std::exception are thrown again with the rider, the item and the vehicle
// named behind the first message. A null rider or item is written as "null", so that building the
// message does not fail itself.
Ref<Entity> RidingSystem::TakeVehicleModel(Ref<RiderComponent> rider, Ref<FieldItemComponent> item,
                                           Ref<FieldItem_Vehicle> vehicle) const {
    try {
        return TakeFromPool(vehicle->objectTemplate);
    } catch (const std::exception& failure) {
        const auto nameOf = [](Ref<IComponent> record) { return record ? record->owner->sceneObject->name : "null"; };
        throw std::runtime_error(
            fmt::format("{}[RideVehicleIE Info]{{rider = {}}}{{fieldItem = {}}}{{vehicleType = {}}}", failure.what(),
                        nameOf(rider), nameOf(item), vehicle->displayName));
    }
}

Routine RidingSystem::RideVehicleIE(Ref<RiderComponent> rider, Ref<FieldItemComponent> item,
                                    Ref<FieldItem_Vehicle> vehicle) {
    // A restored ride can be over before this first step.
    if (rider->currentRidingVehicle != vehicle) co_return;
    // A change of vehicle in mid-ride finds the old model still on the rider. It is removed first,
    // or both would hang there.
    if (rider->riderItemRenderer) gameEvent->onRemovedEntity(EntityOf(rider->riderItemRenderer->GetSceneObject()));
    const Ref<Entity> entity = TakeVehicleModel(rider, item, vehicle);
    // Without a model the ride still counts and runs out as usual; Iterate checks for the missing
    // renderer.
    if (!entity) co_return;
    const auto model = entity->sceneObject->Get<VehicleRenderer>();
    rider->riderItemRenderer = model;
    entity->transform->SetParent(rider->owner->transform);
    entity->transform->SetLocalRotation(noRotation);
    entity->transform->SetLocalPosition(Vec3{0});
    gameEvent->onSpawnedEntity(entity);

    const Ref<Transform> parts = model->renderersRoot;
    // The rest pose has to be read before the parts are moved onto the item, since it is what the
    // tween brings them back to. The entity itself already sits at the rider's origin, and only
    // the parts inside it travel.
    const Vec3 restPosition = parts->LocalPosition();
    const Quat restRotation = parts->LocalRotation();
    // GetOffVehicleIE lowers the player through this same reference, so it has to be set before
    // the seat offset is applied.
    rider->rendererRidingRoot = rider->playerModel;
    parts->SetPosition(item->owner->transform->Position());
    parts->SetRotation(item->owner->transform->Rotation());
    gameEvent->onPlaySE(Tuning().rideSoundClip, rider->owner->sceneObject, 0, false, false, true);

    co_await TweenSystem::Tween(RIDE_ANIMATIONTIME, [=](float progress) {
        const float eased = Tuning().easeDefinition->easeInOut.Evaluate(progress);
        // Each step starts from the present pose and covers the eased share of what is left: at
        // 0.5 it goes half the remaining way, and at 1 it lands exactly on the rest pose.
        parts->SetLocalRotation(Slerp(parts->LocalRotation(), restRotation, eased));
        parts->SetLocalPosition(Lerp(parts->LocalPosition(), restPosition, eased));
        // GetOffVehicle takes the renderer off the rider. When the ride ends or the vehicle
        // changes within these 0.25 s, this test stops the old routine from moving the player.
        if (rider->riderItemRenderer == model)
            rider->rendererRidingRoot->SetLocalPosition(vehicle->ridingOffset * Clamp01(eased));
    });
}

void RidingSystem::Iterate(RiderGroup& group) {
    const Ref<RiderComponent> rider = group.data1;
    if (!rider->currentRidingVehicle) return;
    // While riding, the player's own animation is held at zero speed, and the real speed goes to
    // the vehicle's animator instead.
    group.data2->currentAnimMoveSpeed = 0;
    if (rider->riderItemRenderer)
        rider->riderItemRenderer->animator->SetFloat("currentSpeed", group.data2->currentMoveSpeed);
    // The end comes from the saved record of purchasedVehicle, not from the rider's finishTime, so
    // changes to that record take effect at once. While there is no record, the ride goes on.
    const auto record = FindById(fieldItemsSaveData->items, Tuning().purchasedVehicle->id);
    if (record && record->finishTime.ToDateTime() <= Time::Now()) GetOffVehicle(rider);
}

void RidingSystem::GetOffVehicle(Ref<RiderComponent> rider) {
    // The model passes from the rider to the routine, which becomes the one to remove it. A ride
    // that starts meanwhile then finds no old model and cannot remove it a second time.
    StartSequence(GetOffVehicleIE(rider, std::exchange(rider->riderItemRenderer, nullptr)));
    gameEvent->getOffVehicle(rider);
    // Cleared after the event, so its listeners can still see which vehicle is being left. From
    // here Iterate passes over the rider, and the end is handled once.
    rider->currentRidingVehicle = nullptr;
    StartFollowUpSale(*gameEvent, *purchaseItemsSaveData, Tuning().purchasedVehicle, Tuning().scooterOneHourPriceOff,
                      Tuning().scooterOneDayPriceOff);
}

Routine RidingSystem::GetOffVehicleIE(Ref<RiderComponent> rider, Ref<VehicleRenderer> model) {
    if (model) {
        // Let go of the rider, the vehicle stays where it was left while the player walks on.
        model->Self().SetParent(nullptr);
        gameEvent->onPlaySE(Tuning().getOffSoundClip, rider->owner->sceneObject, 0, false, false, true);
        co_await TweenSystem::Tween(RIDE_ANIMATIONTIME, [rider](float progress) {
            // A new ride that began meanwhile has the say.
            if (rider->currentRidingVehicle) return;
            const float eased = Tuning().easeDefinition->easeInOut.Evaluate(progress);
            const Ref<Transform> root = rider->rendererRidingRoot;
            root->SetLocalPosition(Lerp(root->LocalPosition(), Vec3{0}, eased));
        });
        co_await NextFrame();
        gameEvent->onRemovedEntity(EntityOf(model->GetSceneObject()));
    }
    gameEvent->getOffVehicleIE(rider);
    // Takes the rider's present vehicle instead of null: if a new ride began during the dismount,
    // its entry must not be wiped.
    gameStat->ridingVehicle = rider->currentRidingVehicle;
}

}  // namespace Velmora
