/*
 * Lists the upgrades and the miner that are on sale, estimates the seconds each would save, and
 * carries out a purchase at its pad. ListPurchases combines the current digging pace with the
 * prospects for coal and ore, then ranks by seconds saved per coin. Buy goes to the tent or the
 * workshop and judges success by the miner count or upgrade level, shunning the pad when that has
 * not risen.
 */
#include "drive/autoplay/purchases.h"

#include "drive/autoplay/digging.h"
#include "drive/autoplay/travel.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/pic_man_component.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/economy/upgrade_type.h"
#include "model/game_constants.h"
#include "save/save_data_utility.h"

namespace Velmora::Auto {
namespace {

/// Miners spend much of their time following the player.
constexpr float minerDiligence = 0.4f;

// ListPurchases offers only the upgrades in this map, so the lookup by id in Upgrade finds a
// button for each of them.
const std::map<std::string, std::string> upgradeButtons = {{FixedIds::playerPickaxe, "UpgradePickaxe"},
                                                           {FixedIds::playerCapacity, "UpgradeCapacity"},
                                                           {FixedIds::minerPickaxe, "UpgradeMiners"}};

// Begins with the floor after the current one, so the last floor of an area gives 0.
float FuelWantedBelow(const GameEvent& hub) {
    const auto& floors = hub.getCurrentFloorGroup()->floors;
    float fuel = 0;
    for (size_t index = hub.getCurrentFloorIndex() + 1; index < floors.size(); ++index)
        fuel += static_cast<float>(floors[index]->coalNorma);
    return fuel;
}

std::optional<float> PriceOfMiner(const DrivenGame& game) {
    const auto area = game.Entities().GetFirstGroup<MinionIncreaseAreaGroup>();
    const auto floor = SaveDataUtility::GetCurrentFloor(&game.Store());
    const UpgradeStatus status(area->data1->minionCountUpgradeType, floor->minerCount,
                               game.Hub().getCurrentFloorIndex());
    if (status.CheckIsLevelMax()) return {};
    // Coins already put into the area count towards the price: 50 with 20 inserted leaves 30. The
    // result never falls below 1.
    return std::max(1, status.nextUpgradeCoinPrice - floor->minerAreaInsertedCoin);
}

void Hire(Turn& turn) {
    const auto floor = SaveDataUtility::GetCurrentFloor(&turn.game.Store());
    const int crew = floor->minerCount;
    if (!StepOnto(turn, *turn.tent)) return;
    if (!turn.hands.StandUntil([&] { return floor->minerCount > crew; }, 8)) turn.Shun(turn.survey.IndexAt(*turn.tent));
}

void Upgrade(Turn& turn, const std::string& id) {
    const std::string& button = upgradeButtons.at(id);
    const auto status = turn.game.Stat().FindUpgrade(id);
    const int level = status->level;
    const bool isOnPad = Distance(turn.game.PlayerPosition(), *turn.workshop) < 1;
    // Standing on the pad already, the player tries the button once without waiting, which spares
    // the walk when several upgrades are bought in a row.
    if (!isOnPad || !turn.hands.Press(button, 0)) {
        if (!StepOnto(turn, *turn.workshop)) return;
        // The menu slides in.
        turn.hands.Stand(0.5f);
        turn.hands.Press(button);
    }
    turn.hands.Stand(0.2f);
    if (status->level > level) return;
    // The menu comes back only after the pad has been left for a while.
    turn.hands.StepAwayFrom(*turn.workshop, 3);
    turn.hands.Stand(1.5f);
    turn.Shun(turn.survey.IndexAt(*turn.workshop));
}

}  // namespace

std::vector<Purchase> ListPurchases(const Turn& turn) {
    const auto isOpen = [&](const std::optional<Vec3>& pad) {
        return pad && turn.IsWithinReach(turn.survey.IndexAt(*pad));
    };
    const GameStat& stat = turn.game.Stat();
    const std::optional<Prospect> ore = ProspectFor(turn, DropItemType::RareOre);
    // With no coal in prospect, the durability and haul time of ore are borrowed, or 1 where there
    // is no ore either, and a piece counts as 1 fuel. The estimates below then still have
    // something to divide by.
    const Prospect coal = ProspectFor(turn, DropItemType::Coal)
                              .value_or(Prospect{ore ? ore->durability : 1, ore ? ore->haulSeconds : 1, 1});

    const auto minerPickaxe = stat.FindUpgrade(FixedIds::minerPickaxe);
    const float minerPower = minerPickaxe ? minerPickaxe->currentUpgradeValue * minerDiligence : 0;
    const float crewPower = minerPower * static_cast<float>(turn.game.Entities().GetEntityNumbers<PicManGroup>());
    const float power = turn.pace.damagePerHit + crewPower;
    const auto miningSeconds = [&](const Prospect& prospect) {
        return prospect.durability / power * turn.pace.secondsPerHit;
    };
    // Digging time shrinks in proportion to power / (power + more): a piece that takes 10 seconds
    // at power 4 saves 10 * 1 / 5 = 2 seconds with 1 more.
    const auto savedByPower = [&](float more) { return miningSeconds(coal) * more / (power + more); };

    std::vector<Purchase> purchases;
    const float piecesHere = turn.fuelWanted / coal.price;
    const float piecesAhead = piecesHere + FuelWantedBelow(turn.game.Hub()) / coal.price;
    for (const auto& [id, button] : upgradeButtons) {
        const auto status = stat.FindUpgrade(id);
        if (!isOpen(turn.workshop) || !status || status->CheckIsLevelMax()) continue;
        // A value going from 10 to 15 is a growth of 0.5. For capacity, a haul share of 6 seconds
        // a piece then drops to 6 / 1.5 = 4, which saves 2. Pickaxe growth applies only to the
        // part of the power that it raises, the player's or the crew's.
        const float growth = status->nextUpgradeValue / std::max(status->currentUpgradeValue, 1.0f) - 1;
        const float savedPerPiece = id == FixedIds::playerCapacity  ? coal.haulSeconds * growth / (1 + growth)
                                    : id == FixedIds::playerPickaxe ? savedByPower(turn.pace.damagePerHit * growth)
                                                                    : savedByPower(crewPower * growth);
        purchases.push_back({id, static_cast<float>(status->nextUpgradeCoinPrice), savedPerPiece * piecesAhead});
    }
    if (const auto price = isOpen(turn.tent) ? PriceOfMiner(turn.game) : std::nullopt)
        purchases.push_back({{}, *price, savedByPower(minerPower) * piecesHere});

    // At a price of 30 with ore worth 5, six pieces must be dug; at 4 seconds each, the purchase
    // pays off only if it saves more than 24 seconds. Without an ore prospect paysOff stays false.
    if (ore)
        for (Purchase& purchase : purchases)
            purchase.paysOff =
                purchase.secondsSaved > purchase.price / ore->price * (miningSeconds(*ore) + ore->haulSeconds);
    // The plan takes the front entry as the best one, so this order matters. The id settles ties,
    // and the minimum of 1 guards the division.
    std::ranges::sort(purchases, std::greater{}, [](const Purchase& purchase) {
        return std::pair{purchase.secondsSaved / std::max(purchase.price, 1.0f), purchase.upgradeID};
    });
    return purchases;
}

// The pad's position must be known, as it is for purchases that ListPurchases returned for the
// same turn.
Vec3 PlaceOf(const Turn& turn, const Purchase& purchase) {
    return purchase.upgradeID.empty() ? *turn.tent : *turn.workshop;
}

void Buy(Turn& turn, const Purchase& purchase) {
    const bool isMiner = purchase.upgradeID.empty();
    turn.Begin(Activity::Shopping, fmt::format("{} for {}", isMiner ? "a miner" : purchase.upgradeID, purchase.price));
    isMiner ? Hire(turn) : Upgrade(turn, purchase.upgradeID);
}

}  // namespace Velmora::Auto
