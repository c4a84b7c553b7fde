#include "drive/autoplay/plan.h"

#include "drive/autoplay/digging.h"
#include "drive/autoplay/exploration.h"
#include "drive/autoplay/field_items.h"
#include "drive/autoplay/purchases.h"
#include "drive/autoplay/quest_wish.h"
#include "drive/autoplay/travel.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/pic_man_component.h"

namespace Velmora::Auto {
namespace {

using Wish = QuestWish::Kind;

/// From the player: a pad this near is on the way, and so is a chest or an item lying about.
constexpr float inCampSeconds = 3.5f, nearChestSeconds = 8, nearItemSeconds = 8;
/// What the last chests of a cleared floor are worth.
constexpr float partingChestSeconds = 45;
/// Ore is dug for its own sake for at most this share of the time that coal has had, and a head start.
constexpr double orePerCoalTime = 1.5, oreHeadStartSeconds = 60;
/// A cart is worth repairing with this many loads still to haul.
constexpr float loadsWorthACart = 2;

const Quarry anyCoal{.type = DropItemType::Coal}, anyOre{.type = DropItemType::RareOre};

class Plan {
public:
    explicit Plan(Turn& turn) : turn(turn), wish(ReadQuest(turn)), purchases(ListPurchases(turn)) {}

    bool Act() {
        if (turn.carrier->isRelease) return Wait([this] { return !turn.carrier->isRelease; });
        // The drill has its fill, and is on its last run.
        if (!turn.isClear && turn.fuelWanted <= 0) return Wait();
        if (IsLoadDue() && Haul()) return true;
        if (UseCamp() || TakeFreeItem(turn, nearItemSeconds)) return true;
        if (wish.kind == Wish::Pending) return Wait();
        if (turn.drill && turn.lift && turn.tent && TakeChances()) return true;
        if (FollowQuest()) return true;
        // What the quest wants may lie where the player has not looked yet.
        if (wish.kind != Wish::None && Explore(turn)) return true;
        if (turn.isClear) return OpenChest(turn, partingChestSeconds) || Haul() || (IsSaleUnderWay() && Wait());
        // With the coal out of reach for now, ore at least pays for upgrades.
        return (IsSavingUp() && Fetch(anyOre)) || FetchCoal() || (!purchases.empty() && Fetch(anyOre)) || Haul() ||
               Explore(turn) || Wait();
    }

private:
    bool Wait(const Hands::Condition& until = [] { return false; }) {
        turn.Begin(Activity::Waiting);
        turn.hands.Stand(DrivenGame::frameSeconds);
        turn.hands.StandUntil(until, 0.5f);
        return true;
    }

    bool IsSaleUnderWay() const { return turn.game.Stat().isExchanging || turn.carted.orePieces > 0; }
    bool HasMiners() const { return turn.game.Entities().GetEntityNumbers<PicManGroup>() > 0; }
    bool CanHandIn(const std::optional<Vec3>& pad, int pieces) const {
        return pad && pieces > 0 && turn.IsWithinReach(turn.survey.IndexAt(*pad));
    }

    const Purchase* QuestPurchase() const {
        const bool wantsMiner = wish.kind == Wish::Hire || (wish.kind == Wish::BreakWithCrew && !HasMiners());
        if (!wantsMiner && wish.kind != Wish::Upgrade) return nullptr;
        const auto found = std::ranges::find(purchases, wish.upgradeID, &Purchase::upgradeID);
        return found == purchases.end() ? nullptr : &*found;
    }

    /// The quest's, or else the best there is. A lesser one serves when it costs little of what has been saved.
    const Purchase* PurchaseFor(float coins) const {
        if (const Purchase* asked = QuestPurchase()) return asked->price <= coins ? asked : nullptr;
        for (const Purchase& purchase : purchases) {
            if (purchase.secondsSaved <= 0) break;
            if (purchase.price <= (&purchase == &purchases.front() ? coins : coins / 2)) return &purchase;
        }
        return nullptr;
    }

    bool IsSavingUp() const {
        const FloorReport& report = turn.visit.report;
        if (report.Seconds(Activity::Ore) > oreHeadStartSeconds + orePerCoalTime * report.Seconds(Activity::Coal))
            return false;
        // A load is finished as it was begun.
        if (turn.carried.coalPieces > turn.carried.orePieces) return false;
        return turn.lift && !purchases.empty() && purchases.front().paysOff &&
               purchases.front().price > turn.coins + turn.carted.coins;
    }

    bool IsLoadDue() const {
        const Load& load = turn.carried;
        if (turn.Room() <= 0 || (load.fuel > 0 && load.fuel + turn.carted.fuel >= turn.fuelWanted)) return true;
        if (wish.kind == Wish::Deliver) return load.fuel >= static_cast<float>(wish.remaining);
        if (wish.kind == Wish::Sell) return load.orePieces >= wish.remaining;
        const Purchase* asked = QuestPurchase();
        return asked && turn.coins < asked->price &&
               turn.coins + load.coins >= asked->price * static_cast<float>(wish.remaining);
    }

    bool Haul() {
        const bool hasCoal = CanHandIn(turn.drill, turn.carried.coalPieces),
                   hasOre = CanHandIn(turn.lift, turn.carried.orePieces);
        if (!hasCoal && !hasOre) return false;
        const bool isDrillFirst = hasCoal && (!hasOre || turn.SecondsTo(*turn.drill) < turn.SecondsTo(*turn.lift));
        const Vec3 pad = isDrillFirst ? *turn.drill : *turn.lift;
        const bool isDueInCamp = turn.carried.fuel >= turn.fuelWanted || IsWorthATrip(turn.coins + turn.carried.coins);
        if (turn.drill && HaulByCart(turn, turn.SecondsTo(pad), isDueInCamp)) return true;

        turn.Begin(Activity::Hauling, isDrillFirst ? "to the drill" : "to the lift");
        const auto isReady = [&] {
            return !turn.carrier->isRelease && (isDrillFirst || !turn.game.Stat().isExchanging);
        };
        if (StepOnto(turn, pad, isReady)) turn.hands.StandUntil([this] { return !turn.carrier->isRelease; }, 10);
        return true;
    }

    bool IsWorthATrip(float coins) const {
        const Purchase* purchase = PurchaseFor(coins);
        return purchase && (purchase == QuestPurchase() || (purchase->paysOff && coins >= 3 * purchase->price));
    }

    /// What is done in passing while the player is in camp.
    bool UseCamp() {
        const auto isNear = [this](const std::optional<Vec3>& pad) {
            return pad && turn.SecondsTo(*pad) < inCampSeconds;
        };
        const Activity last = turn.visit.report.Current();
        const bool isOnErrands = last == Activity::Hauling || last == Activity::Shopping || last == Activity::Waiting;
        const bool isInCamp =
            isOnErrands && (isNear(turn.drill) || isNear(turn.lift) || isNear(turn.workshop) || isNear(turn.tent));
        if (isInCamp && last == Activity::Hauling && Haul()) return true;
        const Purchase* purchase = PurchaseFor(turn.coins);
        if (purchase && (isInCamp || turn.isClear || purchase == QuestPurchase())) {
            Buy(turn, *purchase);
            return true;
        }
        return isInCamp && IsSaleUnderWay() && !purchases.empty() && Wait([this] { return !IsSaleUnderWay(); });
    }

    /// Repairs run by themselves, so they are started early.
    bool TakeChances() {
        if (OpenChest(turn, nearChestSeconds) || RepairNearBridge(turn)) return true;
        const bool hasBegun = turn.visit.report.Seconds(Activity::Hauling) > 0;
        return hasBegun && turn.fuelWanted > loadsWorthACart * static_cast<float>(turn.carrier->currentItemCapacity) &&
               RepairCart(turn);
    }

    bool FollowQuest() {
        if (QuestPurchase()) return Fetch(anyOre) || (turn.carried.orePieces > 0 && Haul()) || AwaitBridge();
        switch (wish.kind) {
            case Wish::Break: return BreakUseful(wish.quarry) || AwaitBridge();
            case Wish::BreakWithCrew: return HasMiners() && BreakUseful({});
            case Wish::Gather: return Fetch(wish.quarry) || AwaitBridge();
            case Wish::Deliver: return FetchCoal();
            case Wish::Sell: return Fetch(anyOre) || (turn.carried.orePieces > 0 && Haul()) || AwaitBridge();
            case Wish::OpenChest: return OpenChest(turn, Routes::never) || AwaitBridge();
            case Wish::Blast: return BlastAny(turn);
            default: return false;
        }
    }

    /// Until the floor is clear there is always something better to do.
    bool AwaitBridge() { return turn.isClear && IsBridgeUnderRepair(turn) && Wait(); }

    /// Where any stone counts, the ones that are wanted anyway come first.
    bool BreakUseful(const Quarry& quarry) {
        if (quarry.only.empty() && ((IsSavingUp() && Fetch(anyOre)) || FetchCoal())) return true;
        return BreakAny(turn, quarry);
    }

    bool Fetch(const Quarry& quarry) { return turn.Room() > 0 && Gather(turn, quarry); }
    bool FetchCoal() { return turn.fuelWanted > turn.carried.fuel + turn.carted.fuel && Fetch(anyCoal); }

    Turn& turn;
    const QuestWish wish;
    const std::vector<Purchase> purchases;
};

}  // namespace

bool WorkFloor(Turn& turn) { return Plan(turn).Act(); }

}  // namespace Velmora::Auto
