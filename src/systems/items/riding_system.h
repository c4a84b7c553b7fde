// The scooter ride: it times the ride on the real clock, eases the rider on and off, and follows the end with a sale.
// The speed and the riding sound are the movement system's.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

class VehicleRenderer;
struct FieldItemsSaveData;
struct PurchaseItemsSaveData;
struct RiderGroup;

class RidingSystem final : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float RIDE_ANIMATIONTIME = 0.25f;

    RidingSystem(std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData,
                 std::shared_ptr<FieldItemsSaveData> fieldItemsSaveData)
        : purchaseItemsSaveData(std::move(purchaseItemsSaveData)), fieldItemsSaveData(std::move(fieldItemsSaveData)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    Ref<RiderComponent> GetFirstRiderComponent();
    void RideGrantedVehicle(Ref<FieldItem_Vehicle> vehicle, float seconds);
    /// Starts a ride, or extends one on the same vehicle.
    void RideVehicle(Ref<RiderComponent> rider, Ref<FieldItemComponent> item, Ref<FieldItem_Vehicle> vehicle,
                     float seconds, int multiplier);
    Ref<Entity> TakeVehicleModel(Ref<RiderComponent> rider, Ref<FieldItemComponent> item,
                                 Ref<FieldItem_Vehicle> vehicle) const;
    Routine RideVehicleIE(Ref<RiderComponent> rider, Ref<FieldItemComponent> item, Ref<FieldItem_Vehicle> vehicle);

    void Iterate(RiderGroup& group);
    void GetOffVehicle(Ref<RiderComponent> rider);
    Routine GetOffVehicleIE(Ref<RiderComponent> rider, Ref<VehicleRenderer> model);

    std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData;
    std::shared_ptr<FieldItemsSaveData> fieldItemsSaveData;
};

}  // namespace Velmora
