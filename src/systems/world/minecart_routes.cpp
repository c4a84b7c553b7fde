/*
 * Builds minecart routes from spawned grid cells. Cells are sorted by id into starts, rails and
 * goals; then a chain of touching rails is grown from each start, and every added cell helps to
 * settle the shape of the piece before it. A railway and a cart are made when the last rail of the
 * chain touches a goal, and both stations are then bound to that cart. No state is kept between
 * calls, but the pieces on the cells' spawned objects are turned along the way.
 */
#include "systems/world/minecart_routes.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "ecs/entity_component.h"
#include "engine/animation/spline_container.h"
#include "engine/animation/spline_follower.h"
#include "model/components/minecart_component.h"
#include "model/components/railway_component.h"
#include "model/grid/floor_grid_utility.h"
#include "views/world/minecart_action_area_canvas.h"
#include "views/world/railway_multi_direction.h"

namespace Velmora::FloorGridUtility {

namespace {

using Corner = RailwayMultiDirection::CornerFaceMode;

FaceMode Toward(const ProxyCell& from, const ProxyCell& to) {
    return ToActionAreaFaceMode(GetAdjacent(from.gridPos, to.gridPos));
}

// The order of the two sides does not matter, but they must be at right angles. Without Left, one
// side has to be Right, so testing Up settles the rest: Right with Down gives DownToRight.
Corner CornerJoining(FaceMode side, FaceMode otherSide) {
    const auto joins = [&](FaceMode wanted) { return side == wanted || otherSide == wanted; };
    if (joins(FaceMode::Left)) return joins(FaceMode::Down) ? Corner::LeftToDown : Corner::LeftToUp;
    return joins(FaceMode::Up) ? Corner::UpToRight : Corner::DownToRight;
}

/// A piece's shape is known only once both of its neighbours are, so each step settles the end of the chain.
void AdjustRailModel(const ProxyCell& next, const ProxyCells& chain) {
    // With only the start in the chain there is no previous cell yet, so the first rail is shaped
    // one step later, when its successor is known.
    if (chain.size() < 2) return;
    const ProxyCell& last = *chain.back();
    const ProxyCell& previous = *chain[chain.size() - 2];
    const auto nextPiece = next.spawnedObject->Get<RailwayMultiDirection>();
    const auto lastPiece = last.spawnedObject->Get<RailwayMultiDirection>();
    const auto previousPiece = previous.spawnedObject->Get<RailwayMultiDirection>();
    if (!nextPiece || !lastPiece || !previousPiece) return;

    const FaceMode arriving = Toward(previous, last);
    const FaceMode leaving = Toward(last, next);
    // This facing is provisional: if the chain turns at this cell, the following step replaces it
    // with a corner.
    nextPiece->Face(leaving);
    if (arriving == leaving)
        lastPiece->Face(leaving);
    else
        lastPiece->SetCornerModel(CornerJoining(Toward(last, previous), leaving));
    // Turns the start station toward its first rail, while a piece already marked as a corner
    // keeps its shape.
    if (!previousPiece->isCorner) previousPiece->Face(arriving);
}

auto Touching(const ProxyCell& cell) {
    return [place = cell.gridPos](const auto& other) { return IsAdjacent(place, other->gridPos); };
}

/// At a fork, the rail that stands later in the list wins.
ProxyCells GetConnectedRails(const std::shared_ptr<ProxyCell>& start, ProxyCells remaining) {
    // The list is a copy, so the caller's order is untouched. Reversing it makes the forward
    // search find the later rail first.
    std::reverse(remaining.begin(), remaining.end());
    ProxyCells chain{start};
    for (;;) {
        const auto next = std::find_if(remaining.begin(), remaining.end(), Touching(*chain.back()));
        if (next == remaining.end()) break;
        // Must run before the push, because it takes the back of the chain as the piece to settle
        // and the new cell as its successor.
        AdjustRailModel(**next, chain);
        chain.push_back(*next);
        // Each rail is used at most once, which keeps the chain from running backward and ends the
        // loop. The erase comes last because it invalidates the iterator.
        remaining.erase(next);
    }
    // The start only seeded the search; callers expect rails alone, with the front beside the
    // start.
    chain.erase(chain.begin());
    return chain;
}

// Looks only around the last rail, so a goal beside the middle of the chain does not count, nor
// does one that touches the start directly.
std::shared_ptr<ProxyCell> GetConnectedGoal(const ProxyCells& chain, const ProxyCells& goals) {
    if (chain.empty()) return nullptr;
    const auto goal = std::find_if(goals.begin(), goals.end(), Touching(*chain.back()));
    if (goal == goals.end()) return nullptr;
    AdjustRailModel(**goal, chain);
    return *goal;
}

Ref<EntityComponent> BindStation(const ProxyCell& station, const ProxyCell& rail, Ref<EntityComponent> cart,
                                 bool isFarSide) {
    const auto holder = station.spawnedObject->Get<EntityComponent>();
    if (const auto area = holder ? holder->GetComponentRaw<MinecartActionAreaComponent>() : nullptr) {
        area->minecartComponent = cart;
        area->isFarSide = isFarSide;
        area->canvas->Face(Toward(station, rail));
    }
    return holder;
}

std::optional<MinecartRootComponents> CreateMinecartRoot(const std::shared_ptr<ProxyCell>& start,
                                                         const MinecartRootCells& cells,
                                                         const FloorGridSettings::MinecartRootSettings& settings) {
    const ProxyCells chain = GetConnectedRails(start, cells.rails);
    const std::shared_ptr<ProxyCell> goal = GetConnectedGoal(chain, cells.goals);
    // Leaves before anything is instantiated, so a failed route creates no entities. A goal also
    // proves that the chain is not empty, which the front and back calls below rely on.
    if (!goal) return std::nullopt;

    const Ref<EntityComponent> railway = Instantiate(settings.railwayRootTemplate);
    if (const auto track = railway->GetComponentRaw<RailwayComponent>())
        track->railwayPoints = ToSceneObjectList(chain);

    // The cart is placed at the goal end of the track, with the rotation read after the goal
    // search has adjusted the rail.
    const Ref<SceneObject> lastRail = chain.back()->spawnedObject;
    const Ref<EntityComponent> minecart =
        Instantiate(settings.minecartTemplate, lastRail->Position(), lastRail->Rotation());
    if (const auto cart = minecart->GetComponentRaw<MinecartComponent>()) {
        cart->railwayComponent = railway;
        cart->id = start->gridPos;
    }
    if (const auto follower = minecart->Self().Get<SplineFollower>())
        follower->container = railway->Self().Get<SplineContainer>();

    return MinecartRootComponents{minecart, railway, BindStation(*start, *chain.front(), minecart, false),
                                  BindStation(*goal, *chain.back(), minecart, true), start->gridPos};
}

}  // namespace

// Keeps the order of the input within each list, and the rail order decides which way a fork goes.
// Cells with other ids are dropped.
MinecartRootCells GetMinecartRootCells(const ProxyCells& proxyCells,
                                       const FloorGridSettings::MinecartRootSettings& settings) {
    MinecartRootCells cells;
    for (const auto& cell : proxyCells) {
        if (cell->id == settings.startID)
            cells.starts.push_back(cell);
        else if (cell->id == settings.goalID)
            cells.goals.push_back(cell);
        else if (cell->id == settings.railID)
            cells.rails.push_back(cell);
    }
    return cells;
}

std::vector<MinecartRootComponents> CreateMinecartRoots(const MinecartRootCells& cells,
                                                        const FloorGridSettings::MinecartRootSettings& settings) {
    std::vector<MinecartRootComponents> routes;
    for (const auto& start : cells.starts) {
        if (const auto route = CreateMinecartRoot(start, cells, settings))
            routes.push_back(*route);
        else
            Log::Warning("[FloorGridUtility] The route from ({}, {}) reaches no goal.", start->gridPos.x,
                         start->gridPos.y);
    }
    return routes;
}

// The result holds cells of the second list in the order of the first, and is shorter when some
// places have no match.
ProxyCells GetProxyCellsWithSameGridPos(const ProxyCells& a, const ProxyCells& b) {
    ProxyCells found;
    for (const auto& cell : a) {
        const auto match =
            std::find_if(b.begin(), b.end(), [&](const auto& other) { return other->gridPos == cell->gridPos; });
        if (match != b.end()) found.push_back(*match);
    }
    return found;
}

}  // namespace Velmora::FloorGridUtility
