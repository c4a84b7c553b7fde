/*
 * Rates stones and lying pieces by worth per second, then walks to the best one and mines it or
 * picks it up. `Gather` weighs both kinds of find, while `BreakAny` and `BlastAny` look only for
 * the stone that is gone soonest. Squares and routes come from the turn's survey, but the stones
 * and pieces themselves are checked again during the walk and the work, since they can change
 * meanwhile. An errand that was begun answers true even if it fails, and a target that yields
 * nothing is shunned.
 */
#include "drive/autoplay/digging.h"

#include "drive/autoplay/travel.h"
#include "model/components/collection_components.h"
#include "model/components/drop_item_component.h"
#include "model/components/explosive_components.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/natural_resource_component.h"
#include "model/grid/proxy_cell.h"

namespace Velmora::Auto {
namespace {

using Kind = Square::Kind;

/// From a stone's centre: against its side, where no other stone is nearer.
constexpr float miningDistance = 1.35f;
/// A stone that takes longer is worth leaving to a miner, and one that takes much longer is worth a charge.
constexpr float minerWorthySeconds = 1.5f, blastWorthySeconds = 4;
/// Pieces this close together are picked up in passing.
constexpr float heapRadius = 2.5f;

// The best candidate so far. A merit of 0 and a square of -1 mean that nothing was found.
struct Find {
    float merit = 0;
    int square = -1;
    /// Null for a stone.
    Ref<DropItemComponent> piece;
};

// Rare ore counts by its price only when it is what the quarry asks for; otherwise each piece
// counts as 1, whatever it sells for.
float WorthOf(const DropItemAttribute& kind, const Quarry& quarry) {
    return quarry.type == DropItemType::RareOre ? static_cast<float>(kind.price) : 1;
}

bool IsWorkedByMiners(Ref<NaturalResourceComponent> stone) {
    return stone &&
           std::ranges::any_of(stone->assignPoints, [](const auto& point) { return !point->collectors.empty(); });
}

std::vector<Ref<DropItemComponent>> LyingPieces(const Turn& turn, const Quarry& quarry) {
    std::vector<Ref<DropItemComponent>> pieces;
    turn.game.Entities().Foreach<DropItemGroup>([&](DropItemGroup& group) {
        if (!group.data1->isCaptured && quarry.Takes(group.data1->attribute) && turn.Sees(*group.entity))
            pieces.push_back(group.data1);
    });
    return pieces;
}

/// The share of a trip to the drill or the lift that one piece from each square stands for.
std::vector<float> HaulSeconds(const Turn& turn) {
    // Squares without a yield stay at 0, and so does every square when there is no outlet, which
    // leaves hauling out of the rating.
    std::vector<float> seconds(turn.survey.squares.size());
    const std::vector<Vec3> outlets = Outlets(turn);
    for (int index = 0; index < turn.survey.Count() && !outlets.empty(); ++index) {
        if (!turn.survey.squares[index].yield) continue;
        float nearest = Routes::never;
        for (const Vec3 outlet : outlets) nearest = std::min(nearest, Distance(outlet, turn.survey.CenterOf(index)));
        constexpr float detours = 1.2f, handingInSeconds = 2;
        // There and back with detours, shared among a full load. With the outlet 10 units away, a
        // speed of 4 and a capacity of 8, the trip takes 2 * 1.2 * 10 / 4 + 2 = 8 seconds, or 1
        // second a piece.
        seconds[index] = (2 * detours * nearest / turn.pace.unitsPerSecond + handingInSeconds) /
                         static_cast<float>(turn.carrier->currentItemCapacity);
    }
    return seconds;
}

/// `seeksWorkForMiners` passes over the stones that miners have.
Find BestStone(const Turn& turn, const Quarry& quarry, bool seeksWorkForMiners = false) {
    const std::vector<float> haul = HaulSeconds(turn);
    Find best;
    for (int index = 0; index < turn.survey.Count(); ++index) {
        const Square& square = turn.survey.squares[index];
        if (square.pieces <= 0 || !quarry.Takes(square.yield) || !turn.IsWithinReach(index)) continue;
        if (seeksWorkForMiners && IsWorkedByMiners(square.stone)) continue;
        // The walk is shared with the stones around this one.
        constexpr float walkShare = 0.6f;
        const auto pieces = static_cast<float>(square.pieces);
        // A walk of 5 seconds, 2 seconds of breaking and two pieces at 1 second of hauling each
        // make 3 + 2 + 2 = 7 seconds. At a worth of 1 a piece, the merit is 2 / 7, about 0.29.
        const float seconds = turn.routes.To(index).seconds * walkShare + turn.pace.SecondsToBreak(square.durability) +
                              pieces * haul[index];
        const float merit = pieces * WorthOf(*square.yield, quarry) / seconds;
        if (merit > best.merit) best = {merit, index};
    }
    return best;
}

Find BestPiece(const Turn& turn, const Quarry& quarry, const std::vector<Ref<DropItemComponent>>& pieces) {
    std::map<int, float> worthBySquare;
    // Summed over all pieces before any is rated, so that each piece is credited with everything
    // that lies on its square.
    for (const Ref<DropItemComponent>& piece : pieces)
        worthBySquare[turn.survey.IndexAt(piece->owner->transform->Position())] += WorthOf(*piece->attribute, quarry);
    Find best;
    for (const Ref<DropItemComponent>& piece : pieces) {
        const int index = turn.survey.IndexAt(piece->owner->transform->Position());
        if (!turn.IsWithinReach(index)) continue;
        // Four pieces worth 1 each on a square 5 seconds away, at a speed of 4, give 4 / (3 +
        // 0.625), about 1.1. Hauling is not counted here, as it is for stones.
        const float merit =
            worthBySquare[index] / (turn.routes.To(index).seconds * 0.6f + heapRadius / turn.pace.unitsPerSecond);
        if (merit > best.merit) best = {merit, index, piece};
    }
    return best;
}

void PickUp(Turn& turn, const Find& find) {
    if (!ClearWayTo(turn, find.square)) return;
    const Ref<DropItemComponent> piece = find.piece;
    // There is nothing left to do once the piece is captured or out of play, or the back is full.
    // It is asked again before each step, because any step can settle the matter.
    const auto isSettled = [&] {
        return !piece || piece->isCaptured || turn.Room() <= 0 || !turn.game.Entities().IsInPlay(piece->owner);
    };
    // The first try may aim at a piece that is still in the air.
    for (int attempt = 0; attempt < 2 && !isSettled(); ++attempt) {
        if (attempt > 0) turn.hands.StepAwayFrom(piece->owner->transform->Position(), 2);
        if (!isSettled()) turn.hands.GoTo(piece->owner->transform->Position(), 0.4f, isSettled);
        if (!isSettled()) turn.hands.StandUntil(isSettled, 0.6f);
    }
    if (isSettled()) return;
    // A piece that two tries could not get may be held by the stone on its square, so that stone
    // is broken. Without a stone, the square is shunned.
    if (turn.survey.squares[find.square].kind == Kind::Stone) return Break(turn, find.square);
    turn.Shun(find.square);
}

/// True when the player stands at the stone on the square, finger down.
bool WalkUpTo(Turn& turn, int index) {
    const Square& square = turn.survey.squares[index];
    if (!ClearWayTo(turn, index)) return false;
    const Vec3 center = turn.survey.CenterOf(index);
    // Points from the stone to the square that the route arrives from, so the player stops on the
    // near side. If that square lies due east, the stop is 1.35 units east of the stone's centre.
    const Vec3 side = Normalized(turn.survey.CenterOf(turn.routes.To(index).previous) - center);
    // A stone that spawns during the walk also counts as a change, so the approach is given up and
    // the next turn decides on what is there by then.
    const auto hasChanged = [&] {
        return square.unspawned ? square.unspawned->isSpawned : !square.stone || square.stone->durability <= 0;
    };
    if (!FollowWay(turn, index, center + side * miningDistance, 0.25f, hasChanged)) return false;
    return !hasChanged();
}

int ChargesInStock(const Turn& turn) {
    const auto holder = turn.carrier->owner->GetComponent<ExplosiveItemCollectorComponent>();
    return holder && holder->currentExplosiveItem ? turn.game.Hub().getExplosiveCount(holder->currentExplosiveItem) : 0;
}

/// Swings until the stone is gone or `hasEnough`.
void Mine(Turn& turn, int index, const Hands::Condition& hasEnough) {
    const Square& square = turn.survey.squares[index];
    const Ref<NaturalResourceComponent> stone = square.stone;
    const float seconds = turn.pace.SecondsToBreak(stone->durability);
    // The charge comes on top of the swinging, which goes on whether or not the button could be
    // pressed.
    if (seconds > blastWorthySeconds && ChargesInStock(turn) > 0) turn.hands.Press("PlaceTnt", 0);

    // Copied before the swinging starts: a component that later carries another id no longer
    // stands for this stone.
    const Vec2Int cell = stone->id;
    const int before = stone->durability;
    const auto isOver = [&] { return !stone || stone->id != cell || stone->durability <= 0 || hasEnough(); };
    // Long enough for a hit, and short enough to think again about a stone that takes minutes.
    constexpr float stintSeconds = 4;
    // A stint that lowers the durability is progress, even if the stone still stands, and the next
    // turn may choose it again. Only a stint without a single hit leads to shunning the square and
    // stepping away.
    if (turn.hands.StandUntil(isOver, stintSeconds) || stone->durability < before) return;
    turn.Shun(index);
    turn.hands.StepAwayFrom(turn.survey.CenterOf(index), 3);
}

void BeginDigging(Turn& turn, Ref<DropItemAttribute> kind, int square, const char* what) {
    const Vec3 center = turn.survey.CenterOf(square);
    // Everything that is not coal is booked as ore, tokens included.
    turn.Begin(kind->dropItemType == DropItemType::Coal ? Activity::Coal : Activity::Ore,
               fmt::format("{} {} at ({}, {})", kind->id, what, center.x, center.z));
}

// Counts the whole walk and the breaking, but neither worth nor hauling, since the aim is a broken
// stone and not its pieces. Gives -1 when no stone qualifies.
int SoonestBroken(const Turn& turn, const Quarry& quarry) {
    int best = -1;
    float soonest = Routes::never;
    for (int index = 0; index < turn.survey.Count(); ++index) {
        const Square& square = turn.survey.squares[index];
        if (square.kind != Kind::Stone || !quarry.Takes(square.yield) || !turn.IsWithinReach(index)) continue;
        const float seconds = turn.routes.To(index).seconds + turn.pace.SecondsToBreak(square.durability);
        if (seconds >= soonest) continue;
        soonest = seconds;
        best = index;
    }
    return best;
}

}  // namespace

bool Quarry::Takes(Ref<DropItemAttribute> kind) const {
    // A null kind is refused even by a quarry that takes anything, so squares without a yield drop
    // out here. Both filters must agree when both are set.
    return kind && (type == DropItemType::None || kind->dropItemType == type) &&
           (only.empty() || std::ranges::count(only, kind) > 0);
}

std::optional<Prospect> ProspectFor(const Turn& turn, DropItemType type) {
    const int index = BestStone(turn, {.type = type}).square;
    if (index < 0) return {};
    const Square& square = turn.survey.squares[index];
    // Durability is given per piece: 30 shared by 3 pieces makes 10. The division is sound because
    // `BestStone` passes over squares without pieces.
    return Prospect{static_cast<float>(square.durability) / static_cast<float>(square.pieces), HaulSeconds(turn)[index],
                    static_cast<float>(square.yield->price)};
}

bool Gather(Turn& turn, const Quarry& quarry) {
    const std::vector<Ref<DropItemComponent>> lying = LyingPieces(turn, quarry);
    const Find piece = BestPiece(turn, quarry, lying);
    // Miners who dig more than can be carried off only use up the floor.
    const bool sendsMiners = turn.FreeMiners() > 0 && std::ssize(lying) < turn.carrier->currentItemCapacity;
    Find stone = BestStone(turn, quarry, sendsMiners);
    // When miners have every suitable stone already, the player joins them rather than finding
    // nothing.
    if (stone.square < 0 && sendsMiners) stone = BestStone(turn, quarry);

    // On equal merit the lying piece wins, as it needs no breaking.
    if (piece.piece && piece.merit >= stone.merit) {
        BeginDigging(turn, piece.piece->attribute, piece.square, "lying");
        PickUp(turn, piece);
        return true;
    }
    if (stone.square < 0) return false;
    const Square& square = turn.survey.squares[stone.square];
    BeginDigging(turn, square.yield, stone.square, "stone");
    // Noted before the walk, to tell a miner who arrives during it from one who was there already.
    const bool wasWorked = IsWorkedByMiners(square.stone);
    if (!WalkUpTo(turn, stone.square)) return true;
    // A stone of 3 seconds that gained a miner during the walk is left to that miner, provided
    // that another miner is still free to be led elsewhere. One of 1 second is mined at once all
    // the same.
    const bool isLeftToMiner = !wasWorked && IsWorkedByMiners(square.stone) && sendsMiners && turn.FreeMiners() > 0 &&
                               turn.pace.SecondsToBreak(square.durability) > minerWorthySeconds;
    // A full back stops the mining of anything but a token.
    if (!isLeftToMiner)
        Mine(turn, stone.square, [&] { return turn.Room() <= 0 && square.yield->dropItemType != DropItemType::Token; });
    return true;
}

void Break(Turn& turn, int square) {
    if (WalkUpTo(turn, square)) Mine(turn, square, [] { return false; });
}

bool BreakAny(Turn& turn, const Quarry& quarry) {
    const int square = SoonestBroken(turn, quarry);
    if (square < 0) return false;
    BeginDigging(turn, turn.survey.squares[square].yield, square, "to break");
    Break(turn, square);
    return true;
}

bool BlastAny(Turn& turn) {
    // The empty quarry takes stones of every kind. Without a charge no stone is looked for.
    const int square = ChargesInStock(turn) > 0 ? SoonestBroken(turn, {}) : -1;
    if (square < 0) return false;
    BeginDigging(turn, turn.survey.squares[square].yield, square, "to blast");
    if (!WalkUpTo(turn, square)) return true;
    turn.hands.Press("PlaceTnt");
    turn.hands.Stand(1);
    return true;
}

bool OpenChest(Turn& turn, float withinSeconds) {
    int chest = -1;
    for (int index = 0; index < turn.survey.Count(); ++index) {
        if (!turn.survey.squares[index].hasChest || !turn.IsWithinReach(index)) continue;
        if (turn.routes.To(index).seconds > withinSeconds) continue;
        // The limit doubles as the best time so far. With a limit of 10 and chests at 8, 5 and 6
        // seconds, it falls to 8 and then 5, and the third chest is passed over.
        withinSeconds = turn.routes.To(index).seconds;
        chest = index;
    }
    if (chest < 0) return false;
    turn.Begin(Activity::Chests);
    if (!ClearWayTo(turn, chest)) return true;
    // The entity closest to the square must also stand on it, or an opened chest on a neighbouring
    // square would pass for this one.
    const auto isOpen = [&] {
        const Ref<Entity> nearest =
            turn.game.Entities().GetClosestEntityToPoint<TreasureChestGroup>(turn.survey.CenterOf(chest));
        return nearest && turn.survey.IndexAt(nearest->transform->Position()) == chest &&
               nearest->GetComponent<TreasureChestComponent>()->isOpened;
    };
    if (FollowWay(turn, chest, turn.survey.CenterOf(chest), 0.3f, isOpen) && !isOpen()) turn.Shun(chest);
    return true;
}

}  // namespace Velmora::Auto
