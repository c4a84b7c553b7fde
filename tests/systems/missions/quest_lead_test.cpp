/*
 * Checks where PlaceToGo sends the player, given the current quest counter, how much of it remains
 * and what the player holds. One table lists the cases, and a single loop runs them and prints the
 * label of a row that fails. The function is called with plain values, so no rig or engine is set
 * up.
 */
#include "systems/missions/quest_lead.h"

#include <gtest/gtest.h>

#include "systems/missions/mission_counters.h"

namespace Velmora {
namespace {

TEST(QuestLead, APackAndAQuestSendThePlayerToTheirPlace) {
    const MissionCount_DeliverCoal delivery;
    const MissionCount_FloorClear gate;
    const MissionCount_SellDropItem sale;
    const MissionCount_Upgrade upgrade;
    const MissionCount_AddMinion hire;
    const MissionCount_BrakeBlock stones;
    struct Case {
        const char* what;
        // A pointer, since null stands for having no quest; a full pack or an open gate can still
        // give a place then.
        const AMissionCountTypeAttribute* counter;
        int remaining;
        Holding holding;
        // Empty means the player is sent nowhere.
        std::optional<Place> place;
    };
    // Fields a row leaves out keep the defaults of Holding. Coal leads to the drill once it covers
    // the smaller of two amounts: 10 fuel meets a quest for 10, and also a drill that lacks 8
    // although the quest wants 30, but falls short of 30 with 50 lacking. A full pack outranks the
    // quest, and ore in hand comes before an upgrade, so 2 pieces lead to the lift and not the
    // workshop.
    const Case cases[] = {
        {"a full pack of coal, whatever the quest",
         &stones,
         5,
         {.fuel = 20, .fuelLacking = 50, .isPackFull = true},
         Place::Drill},
        {"a full pack of coal and no quest",
         nullptr,
         0,
         {.fuel = 20, .fuelLacking = 50, .isPackFull = true},
         Place::Drill},
        {"a full pack before a shut drill", &stones, 5, {.fuel = 20, .orePieces = 1, .isPackFull = true}, Place::Lift},
        {"coal enough for the quest", &delivery, 10, {.fuel = 10, .fuelLacking = 50}, Place::Drill},
        {"coal enough for a nearly full drill", &delivery, 30, {.fuel = 10, .fuelLacking = 8}, Place::Drill},
        {"coal short of the quest", &delivery, 30, {.fuel = 10, .fuelLacking = 50}, std::nullopt},
        {"coal that fills the drill for the gate", &gate, 1, {.fuel = 12, .fuelLacking = 11}, Place::Drill},
        {"a full drill before its gate shows", &gate, 1, {.fuel = 12, .fuelLacking = 0}, std::nullopt},
        {"an open gate", &gate, 1, {.fuel = 12, .isGateOpen = true}, Place::Gate},
        {"a full pack of ore before an open gate",
         &gate,
         1,
         {.orePieces = 9, .isPackFull = true, .isGateOpen = true},
         Place::Lift},
        {"an open gate that another quest does not ask for", &stones, 5, {.isGateOpen = true}, std::nullopt},
        {"an open gate once no quest is left", nullptr, 0, {.isGateOpen = true}, Place::Gate},
        {"no quest and a gate that is shut", nullptr, 0, {.fuel = 12}, std::nullopt},
        {"ore enough to sell", &sale, 5, {.orePieces = 5}, Place::Lift},
        {"ore short of the sale", &sale, 5, {.orePieces = 4}, std::nullopt},
        {"an upgrade", &upgrade, 1, {}, Place::Workshop},
        {"an upgrade with ore to pay for it", &upgrade, 1, {.orePieces = 2}, Place::Lift},
        {"an upgrade out of reach, which asks for ore first", &upgrade, 1, {.canAfford = false}, std::nullopt},
        {"a hire", &hire, 1, {.fuel = 5}, Place::Tent},
        {"a hire out of reach", &hire, 1, {.canAfford = false}, std::nullopt},
        {"stones", &stones, 5, {.fuel = 5, .orePieces = 2}, std::nullopt},
        {"a met quest", &upgrade, 0, {}, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(PlaceToGo(test.counter, test.remaining, test.holding), test.place) << test.what;
}

}  // namespace
}  // namespace Velmora
