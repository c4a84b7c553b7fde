#include "drive/autoplay/exploration.h"

#include "drive/autoplay/digging.h"
#include "drive/autoplay/sight.h"
#include "drive/autoplay/travel.h"

namespace Velmora::Auto {
namespace {

using Kind = Square::Kind;

/// How far around a square the unseen ones count toward going there.
constexpr int lookAround = 2;
/// Seconds added to every walk, so that a near square with little to show does not always win.
constexpr float walkOverhead = 3;
/// A stretch of the arrow at a time, so that what comes into view is considered.
constexpr float arrowWalkSeconds = 2;

int UnseenAround(const Survey& survey, int index) {
    int unseen = 0;
    for (int y = -lookAround; y <= lookAround; ++y)
        for (int x = -lookAround; x <= lookAround; ++x) {
            const int near = index + y * survey.width + x;
            if (near >= 0 && near < survey.Count() && survey.squares[near].kind == Kind::Unseen) ++unseen;
        }
    return unseen;
}

bool IsBeside(const Survey& survey, int index, Kind kind) {
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            const int near = index + y * survey.width + x;
            if (near >= 0 && near < survey.Count() && survey.squares[near].kind == kind) return true;
        }
    return false;
}

/// The square at the edge of the known floor that shows the most for the walk.
int Frontier(const Turn& turn) {
    int best = -1;
    float bestMerit = 0;
    for (int index = 0; index < turn.survey.Count(); ++index) {
        const Kind kind = turn.survey.squares[index].kind;
        if (kind == Kind::Unseen || kind == Kind::Closed || kind == Kind::BridgeUnderRepair) continue;
        if (turn.visit.lookedFrom.contains(index)) continue;
        if (!turn.IsWithinReach(index) || !IsBeside(turn.survey, index, Kind::Unseen)) continue;
        const float merit =
            static_cast<float>(UnseenAround(turn.survey, index)) / (turn.routes.To(index).seconds + walkOverhead);
        if (merit > bestMerit) {
            bestMerit = merit;
            best = index;
        }
    }
    return best;
}

}  // namespace

bool Explore(Turn& turn) {
    const Sight* sight = turn.visit.sight;
    if (!sight) return false;
    const int discoveries = sight->Discoveries();
    const auto hasFound = [&] { return sight->Discoveries() > discoveries; };

    // An arrow that leads on into known ground points at something that the player has seen.
    if (const std::optional<Vec3> exit = sight->GuideArrowExit()) {
        const Vec3 beyond = *exit + Normalized(WithY(*exit - turn.game.PlayerPosition(), 0)) * (2 * Survey::cellWidth);
        if (!sight->HasSeen(beyond)) {
            turn.Begin(Activity::Exploring, "along the arrow");
            const double until = turn.game.SecondsRun() + arrowWalkSeconds;
            turn.hands.GoTo(*exit, 1, [&] { return hasFound() || turn.game.SecondsRun() >= until; });
            return true;
        }
    }
    const int frontier = Frontier(turn);
    if (frontier < 0) return false;
    const Vec3 center = turn.survey.CenterOf(frontier);
    turn.Begin(Activity::Exploring, fmt::format("toward ({}, {})", center.x, center.z));
    if (!ClearWayTo(turn, frontier)) return true;
    // The edge may be a stone or a broken bridge, with more beyond.
    if (turn.survey.squares[frontier].kind == Kind::Stone) {
        Break(turn, frontier);
        return true;
    }
    if (turn.survey.squares[frontier].kind == Kind::BrokenBridge) {
        StartRepair(turn, frontier);
        return true;
    }
    if (FollowWay(turn, frontier, center, 0.8f, hasFound) && !hasFound()) turn.visit.lookedFrom.insert(frontier);
    return true;
}

}  // namespace Velmora::Auto
