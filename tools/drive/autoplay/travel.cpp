/*
 * Turns a wish to be somewhere into walking, digging, repairing and riding. Errands ask
 * `ClearWayTo` first. It either finds the way free or spends the turn on the first obstacle or on
 * a ride, and the errand is taken up again in a later turn with a fresh survey. `FollowWay` does
 * the walking, and pads are entered through `EnterPad`, which waits beside them until they are
 * ready. Places where this fails are shunned through the turn, so that the next decisions turn
 * elsewhere.
 */
#include "drive/autoplay/travel.h"

#include "drive/autoplay/digging.h"
#include "ecs/entity_component.h"
#include "model/components/minecart_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/railway_component.h"

namespace Velmora::Auto {
namespace {

using Kind = Square::Kind;

/// Clear of a pad's trigger from any side.
constexpr float besidePad = 2.1f;
// When this runs out, the pad's square is shunned.
constexpr float longestWaitAtPad = 12;
/// The boarding gauge, two hops and the run.
constexpr float rideSeconds = 6.5f;
// `longestRailDig` limits both the digging along all of a cart's rails and the way to the cart.
constexpr float nearBridgeSeconds = 6, longestRailDig = 60;
/// Inside the zone that shows the repair button.
constexpr float repairDistance = 2.6f;

// One end of a cart's track. Two stations with the same `cart` and different areas are the two
// ends of a ride.
struct Station {
    Ref<MinecartActionAreaComponent> area;
    Ref<MinecartComponent> cart;
    Vec3 position;

    bool IsCartWaiting() const { return area->isCurrentSide && !cart->isMove && !cart->isLoading && !cart->HasLoad(); }
};

std::vector<Station> StationsInService(const Turn& turn) {
    std::vector<Station> stations;
    turn.game.Entities().Foreach<MinecartActionAreaGroup>([&](MinecartActionAreaGroup& group) {
        if (!group.data1->minecartComponent || !turn.Sees(*group.entity)) return;
        const auto cart = group.data1->minecartComponent->GetComponentRaw<MinecartComponent>();
        if (cart->isLiberation) stations.push_back({group.data1, cart, WithY(group.entity->transform->Position(), 0)});
    });
    return stations;
}

// Stricter than `IsWithinReach`: nothing has to be dug or repaired on the way.
bool IsWalkable(const Turn& turn, int square) {
    return turn.IsWithinReach(square) && turn.routes.To(square).obstacle < 0;
}

/// The way there must be clear.
bool EnterPad(Turn& turn, Vec3 pad, const Hands::Condition& isReady) {
    const int square = turn.survey.IndexAt(pad);
    // A player who already stands on the pad has to leave it first, since only entering sets it
    // off.
    turn.hands.StepAwayFrom(pad, besidePad);
    if (!FollowWay(turn, square, pad, besidePad + 0.3f)) return false;
    // An empty condition means that there is nothing to wait for.
    if (isReady && !isReady() && !turn.hands.StandUntil(isReady, longestWaitAtPad)) {
        turn.Shun(square);
        return false;
    }
    return FollowWay(turn, square, pad, 0.35f);
}

bool EnterStation(Turn& turn, const Station& station) {
    return EnterPad(turn, station.position, [&] {
        return station.IsCartWaiting() && !turn.game.Stat().isExchanging && !turn.carrier->isRelease;
    });
}

// Arrival is judged by distance alone: more than 4.2 from the station that was left.
void StayForRide(Turn& turn, const Station& station) {
    const auto hasArrived = [&] { return Distance(turn.game.PlayerPosition(), station.position) > 2 * besidePad; };
    if (turn.hands.StandUntil(hasArrived, rideSeconds))
        ++turn.visit.report.rides;
    else
        turn.Shun(turn.survey.IndexAt(station.position));
}

// Takes the first pair of stations that beats walking, not the best. True means that the turn is
// spent, even if boarding failed.
bool RideToward(Turn& turn, int square) {
    const float onFoot = turn.routes.To(square).seconds;
    if (onFoot <= rideSeconds) return false;
    const std::vector<Station> stations = StationsInService(turn);
    for (const Station& from : stations) {
        // A cart at the other end costs half a ride more, as it has to come over first: 2 seconds
        // to the station make 2 + 6.5 + 3.25 = 11.75.
        const float boarded =
            turn.SecondsTo(from.position) + rideSeconds + (from.area->isCurrentSide ? 0 : rideSeconds / 2);
        if (boarded >= onFoot || !IsWalkable(turn, turn.survey.IndexAt(from.position))) continue;
        for (const Station& to : stations) {
            if (to.cart != from.cart || to.area == from.area) continue;
            // A complete search from the far station, so it is left until the cheap checks have
            // passed. Digging beyond that station is counted, and a square that neither end
            // reaches stays too slow.
            if (boarded + Routes(turn.survey, turn.survey.IndexAt(to.position), turn.pace).To(square).seconds >= onFoot)
                continue;
            if (EnterStation(turn, from)) StayForRide(turn, from);
            return true;
        }
    }
    return false;
}

}  // namespace

void StartRepair(Turn& turn, int site) {
    turn.Begin(Activity::Repairs);
    // The way to a first obstacle has no obstacle itself, so the calls between `ClearWayTo` and
    // this go no deeper than one round.
    if (!ClearWayTo(turn, site)) return;
    const Vec3 center = turn.survey.CenterOf(site);
    // Heads for the middle of the square before the site, which is 2 from the site's own middle
    // and so within `repairDistance`. The condition ends the walk as soon as the player is that
    // close.
    if (!FollowWay(turn, site, turn.survey.CenterOf(turn.routes.To(site).previous), 0.4f,
                   [&] { return Distance(turn.game.PlayerPosition(), center) < repairDistance; }))
        return;
    // The button pops in, and moves while the camera catches up.
    turn.hands.Stand(0.6f);
    if (turn.hands.Press("StartRepair")) return turn.hands.Stand(0.2f);
    // Without a button to press, the player backs out of the zone and the site is left alone for a
    // while.
    turn.hands.StepAwayFrom(center, 2 * repairDistance);
    turn.Shun(site);
}

bool ClearWayTo(Turn& turn, int square) {
    const int obstacle = turn.routes.To(square).obstacle;
    // With nothing in the way, a ride may still be quicker. Squares that cannot be reached at all
    // come here too, and a cart may lead to them.
    if (obstacle < 0) return !RideToward(turn, square);
    if (turn.survey.squares[obstacle].kind == Kind::Stone)
        Break(turn, obstacle);
    else
        StartRepair(turn, obstacle);
    return false;
}

bool FollowWay(Turn& turn, int square, Vec3 point, float within, const Hands::Condition& isDone) {
    // The navigation mesh knows ways through ground that the player has never seen, so a player who knows only what
    // was seen goes from square to square.
    if (!turn.visit.sight && turn.hands.GoTo(point, within, isDone)) return true;
    // The navigation mesh leads through gaps that only a miner fits. The middles of the squares have room.
    const Routes routes(turn.survey, turn.survey.IndexAt(turn.game.PlayerPosition()), turn.pace);
    // Collected backwards from the square before the target to the player's own, whose predecessor
    // is itself and ends the loop. From 5 to 8 by way of 6 and 7 this holds 7, 6, 5 and is walked
    // in reverse.
    std::vector<int> way;
    if (routes.Reaches(square))
        for (int step = routes.To(square).previous; way.empty() || step != way.back(); step = routes.To(step).previous)
            way.push_back(step);
    // Missing the middle of the player's own square does not matter, as the next may still be
    // reached. A later miss ends the walk, and the last attempt starts from there.
    for (auto step = way.rbegin(); step != way.rend(); ++step)
        if (!turn.hands.GoTo(turn.survey.CenterOf(*step), 0.8f, isDone) && step != way.rbegin()) break;
    if (turn.hands.GoTo(point, within, isDone)) return true;
    turn.Shun(square);
    return false;
}

bool StepOnto(Turn& turn, Vec3 pad, const Hands::Condition& isReady) {
    return ClearWayTo(turn, turn.survey.IndexAt(pad)) && EnterPad(turn, pad, isReady);
}

std::vector<Vec3> Outlets(const Turn& turn) {
    std::vector<Vec3> outlets;
    for (const std::optional<Vec3>& pad : {turn.drill, turn.lift})
        if (pad) outlets.push_back(*pad);
    for (const Station& station : StationsInService(turn))
        if (station.area->isFarSide) outlets.push_back(station.position);
    return outlets;
}

// True once a cart was tried, whether or not it took the load, because the player has moved and
// the turn is out of date.
bool HaulByCart(Turn& turn, float campSeconds, bool ridesAlong) {
    for (const Station& station : StationsInService(turn)) {
        const int square = turn.survey.IndexAt(station.position);
        if (!station.area->isFarSide || !IsWalkable(turn, square)) continue;
        // Riding along costs half a ride extra in this comparison: a station 4 seconds away counts
        // as 7.25.
        if (turn.routes.To(square).seconds + (ridesAlong ? rideSeconds / 2 : 0) >= campSeconds) continue;
        turn.Begin(Activity::Hauling, "by cart");
        if (!EnterStation(turn, station)) return true;
        // The player stands on the pad, yet nothing is being loaded, so this station is given up
        // for now.
        if (!station.cart->isLoading && !station.cart->HasLoad()) {
            turn.Shun(square);
        } else {
            ++turn.visit.report.cartLoads;
            if (ridesAlong) {
                StayForRide(turn, station);
                return true;
            }
        }
        // Staying on the pad would mean riding along. The load is still leaving the player's back,
        // so wait for that before the next decision.
        turn.hands.StepAwayFrom(station.position, besidePad);
        turn.hands.StandUntil([&] { return !turn.carrier->isRelease; }, rideSeconds);
        return true;
    }
    return false;
}

bool RepairCart(Turn& turn) {
    // Gathered first, because the repair lets the game run and should not do so in the middle of a
    // pass over its entities.
    std::vector<Ref<MinecartComponent>> carts;
    turn.game.Entities().Foreach<MinecartGroup>([&](MinecartGroup& group) {
        if (turn.Sees(*group.entity)) carts.push_back(group.data1);
    });
    for (const Ref<MinecartComponent>& cart : carts) {
        if (cart->isLiberation || cart->isRepairStart) continue;
        int nearest = -1;
        float digging = 0;
        for (const Ref<SceneObject>& rail :
             cart->railwayComponent->GetComponentRaw<RailwayComponent>()->railwayPoints) {
            const int index = turn.survey.IndexAt(rail->Position());
            if (turn.survey.squares[index].kind != Kind::Stone) continue;
            // A single stone out of reach lifts the sum past `longestRailDig` and rules the cart
            // out. Rail points that share a square count its stone once each.
            digging += turn.IsWithinReach(index) ? turn.pace.SecondsToBreak(turn.survey.squares[index].durability)
                                                 : Routes::never;
            if (nearest < 0 || turn.routes.To(index).seconds < turn.routes.To(nearest).seconds) nearest = index;
        }
        const int site = turn.survey.IndexAt(cart->owner->transform->Position());
        if (digging > longestRailDig || !turn.IsWithinReach(site) || turn.routes.To(site).seconds > longestRailDig)
            continue;
        if (nearest < 0) {
            StartRepair(turn, site);
        } else {
            turn.Begin(Activity::Repairs, "of the rails");
            // One stone a turn, nearest first. The repair itself starts in a turn that finds no
            // stone left on the rails.
            Break(turn, nearest);
        }
        return true;
    }
    return false;
}

bool RepairNearBridge(Turn& turn) {
    // Takes the first in the order of the squares that is close enough, not the closest.
    for (int index = 0; index < turn.survey.Count(); ++index) {
        if (turn.survey.squares[index].kind != Kind::BrokenBridge || !IsWalkable(turn, index)) continue;
        if (turn.routes.To(index).seconds > nearBridgeSeconds) continue;
        StartRepair(turn, index);
        return true;
    }
    return false;
}

bool IsBridgeUnderRepair(const Turn& turn) {
    return std::ranges::count(turn.survey.squares, Kind::BridgeUnderRepair, &Square::kind) > 0;
}

}  // namespace Velmora::Auto
