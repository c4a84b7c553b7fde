// Minecarts: their repair, their going into and out of service as the rails are cleared and blocked, their runs from
// one end of the track to the other, and the rider's hops in and out. Nothing of a run or a load is saved.
#pragma once

#include "systems/framework/repair_system.h"

namespace Velmora {

class MinecartSystem final : public ARepairSystem, public IUpdateSystem {
public:
    using ARepairSystem::ARepairSystem;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);

    // Service.
    void MinecartLiberation(Ref<RailwayComponent> railway);
    void MinecartOperation(Ref<RailwayComponent> railway);
    void SetIsLiberation(Ref<MinecartComponent> cart);
    bool GetIsCanMove(Ref<MinecartComponent> cart);
    bool AreRailsClear(const MinecartComponent& cart) const;

    // Repair.
    Kind GetKind() const override;
    RepairCanvas& Prompt(ARepairable& site) const override;
    bool& Running(ARepairable& site) const override;
    bool IsAnyRunning() const override;
    RepairSiteSaveData* FindRecord(const ARepairable& site) const override;
    void AddRecord(const ARepairable& site) override;
    bool NeedsRepair(ARepairable& site) const override;
    void OfferRepair(ARepairable& site, Zone zone) override;
    void OnRepaired(ARepairable& site) override;

    // Runs and riders, in minecart_system_ride.cpp.
    /// Marks the station nearest to the cart as the current side, and gives its position.
    Vec3 CheckActionAreaIsCurrentSide(const MinecartComponent& cart);
    /// Toward the end at which the cart does not stand.
    static Quat LookAlongRail(const MinecartComponent& cart);
    void StartMoveSplines(Ref<MinecartComponent> cart, bool isFarSide);
    void MoveIterator(Ref<MinecartComponent> cart, float deltaTime);
    void Arrive(Ref<MinecartComponent> cart);
    void EnterPlayer(Ref<MinecartComponent> cart, Ref<SceneObject> player, bool isFarSide);
    Routine EnterPlayerIE(Ref<MinecartComponent> cart, bool isFarSide);
    Routine GettingOffPlayerIE(Ref<MinecartComponent> cart, Vec3 exit);
    static Routine HopIE(Ref<SceneObject> rider, Vec3 apex, Vec3 landing, Quat look);
    void CheckChangePlayable(bool isPlayable);
    Routine ChangePlayableIE();
};

}  // namespace Velmora
