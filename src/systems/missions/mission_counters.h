// The things that a quest or a mission can count.
#pragma once

#include <vector>

#include "systems/missions/hub_mission_counter.h"

namespace Velmora {

/// Miners hired or set free. The head start is the floor's crew.
struct MissionCount_AddMinion final : MissionCounterOf<MissionCount_AddMinion, AHeadStartMissionCounter> {
    void SetCountEvent(SaveData& saveData) override;
};

/// Rewarded ads watched to the end.
struct MissionCount_Ads final : MissionCounterOf<MissionCount_Ads> {
    void SetCountEvent(SaveData&) override;
};

/// A counter of miners at work. Its end reveals the whistle that calls them back.
struct AMinerWorkCounter : AHubMissionCounter {
    void DeleteCountEvent() override;
};

/// Times that the miners were sent to a stone.
struct MissionCount_AssignMinion final : MissionCounterOf<MissionCount_AssignMinion, AMinerWorkCounter> {
    void SetCountEvent(SaveData&) override;
};

/// Stones finished.
struct MissionCount_BrakeBlock final : MissionCounterOf<MissionCount_BrakeBlock> {
    /// Only stones that drop one of these count; all do when it is empty.
    std::vector<Ref<DropItemAttribute>> dropItem;

    void SetCountEvent(SaveData&) override;
    void Describe(Fields& fields) override { fields("dropItem", dropItem); }
};

/// Stones finished while a miner worked on them.
struct MissionCount_BrakeBlockMinion final : MissionCounterOf<MissionCount_BrakeBlockMinion, AMinerWorkCounter> {
    void SetCountEvent(SaveData&) override;
};

/// The amount gained of one currency.
struct MissionCount_CollectCurency final : MissionCounterOf<MissionCount_CollectCurency> {
    Ref<CurrencyDefinition> currency;

    void SetCountEvent(SaveData&) override;
    void Describe(Fields& fields) override { fields("currency", currency); }
};

/// Drops of one kind picked up. The head start is those held or handed in.
struct MIssionCount_CollectDropItem final : MissionCounterOf<MIssionCount_CollectDropItem, AHeadStartMissionCounter> {
    Ref<DropItemAttribute> dropItem;

    void SetCountEvent(SaveData&) override;
    void Describe(Fields& fields) override { fields("dropItem", dropItem)("isFromNow", isFromNow); }
};

/// Miners who joined, or came back to, the player's chain.
struct MissionCount_CollectMinion final : MissionCounterOf<MissionCount_CollectMinion> {
    void SetCountEvent(SaveData&) override;
};

/// Fuel brought to the drill. The head start is all that the floor group has had.
struct MissionCount_DeliverCoal final : MissionCounterOf<MissionCount_DeliverCoal, AHeadStartMissionCounter> {
    void SetCountEvent(SaveData& saveData) override;
};

/// Departures through the gate.
struct MissionCount_FloorClear final : MissionCounterOf<MissionCount_FloorClear> {
    void SetCountEvent(SaveData&) override;
};

/// Days played. It reads the mission's saved record, so it does nothing in a quest.
struct MissionCount_Login final : MissionCounterOf<MissionCount_Login> {
    void SetCountEvent(SaveData& saveData) override;
};

struct MissionCount_OpenChest final : MissionCounterOf<MissionCount_OpenChest> {
    void SetCountEvent(SaveData&) override;
};

/// Drops put down for sale. The head start is those handed in during this scene.
struct MissionCount_SellDropItem final : MissionCounterOf<MissionCount_SellDropItem, AHeadStartMissionCounter> {
    void SetCountEvent(SaveData&) override;
};

/// Levels bought of one upgrade. It begins with the present level whenever that is ahead of the progress.
struct MissionCount_Upgrade final : MissionCounterOf<MissionCount_Upgrade> {
    Ref<UpgradeType> upgradeType;

    void SetCountEvent(SaveData&) override;
    void Describe(Fields& fields) override { fields("upgradeType", upgradeType); }
};

struct MissionCount_UseTNT final : MissionCounterOf<MissionCount_UseTNT> {
    void SetCountEvent(SaveData&) override;
};

}  // namespace Velmora
