#include <algorithm>
#include <set>
#include <tuple>

#include "app/rules/rule_checks.h"
#include "app/rules/templates.h"
#include "ecs/entity_component.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "model/components/bridge_component.h"
#include "model/components/minecart_component.h"
#include "model/grid/floor_grid.h"
#include "model/grid/floor_grid_settings.h"
#include "model/grid/floor_grid_utility.h"
#include "views/world/railway_multi_direction.h"

namespace Velmora {
namespace {

using Cell = FloorGrid::Cell;

constexpr size_t fewestRails = 3;
/// With both stations on screen, the empty cart would shuttle between them.
constexpr int columnsApart = 10, rowsApart = 22;

void CheckRoute(const FloorGrid& grid, const Cell& start, const Findings& findings) {
    const auto& ids = grid.settings->minecartSettings;
    const auto cart = ids.minecartTemplate ? ids.minecartTemplate->GetComponentRaw<MinecartComponent>() : nullptr;
    findings.Require(cart && cart->storageSize.x >= 1 && cart->storageSize.z >= 1,
                     "needs a cart whose storageSize is at least 1 in x and z");

    std::vector<Vec2Int> line{start.pos};
    for (bool isAtGoal = false; !isAtGoal;) {
        std::vector<const Cell*> onward;
        for (const Cell& cell : grid.surfaceGrid)
            if ((cell.id == ids.railID || cell.id == ids.goalID) &&
                FloorGridUtility::IsAdjacent(line.back(), cell.pos) && std::ranges::count(line, cell.pos) == 0)
                onward.push_back(&cell);
        if (!findings.Require(onward.size() == 1, "{} at column {}, row {}", onward.empty() ? "breaks off" : "forks",
                              line.back().x, line.back().y))
            return;
        line.push_back(onward.front()->pos);
        isAtGoal = onward.front()->id == ids.goalID;
    }
    if (!findings.Require(line.size() >= fewestRails + 2, "needs at least {} rails", fewestRails)) return;

    const auto isStraightAt = [&](size_t index) {
        return line[index] - line[index - 1] == line[index + 1] - line[index];
    };
    const size_t lastRail = line.size() - 2;
    findings.Require(isStraightAt(1) && isStraightAt(lastRail), "must be straight at both ends");
    const Vec2Int span = glm::abs(line.back() - line.front());
    findings.Require(span.x >= columnsApart || span.y >= rowsApart, "its stations must be {} columns or {} rows apart",
                     columnsApart, rowsApart);
    findings.Require(std::ranges::count(grid.mainGrid, line[lastRail], &Cell::pos) == 0,
                     "the last rail must be free for the cart");
}

/// A piece of track that comes this close to a side of its cell meets the next piece there.
constexpr float nearSide = 0.9f;
/// How far a turn or a scale may be off.
constexpr float tolerance = 0.01f;

/// The rails are turned by quarters from the way they are modelled: straight along z, and a corner at yaw 0 from -x to
/// -z.
void CheckRail(Ref<SceneObject> rail, const Findings& findings) {
    const Ref<RailwayMultiDirection> turner = rail ? rail->Get<RailwayMultiDirection>() : nullptr;
    if (!findings.Require(turner && turner->model && turner->model->mesh && turner->cornerMesh,
                          "the rail needs a RailwayMultiDirection with a model and a corner mesh"))
        return;
    const Bounds straight = turner->model->mesh->LocalBounds();
    findings.Require(straight.min.z <= -nearSide && straight.max.z >= nearSide && straight.Size().x < straight.Size().z,
                     "the straight rail \"{}\" must run along z from one side of its cell to the other",
                     turner->model->mesh->assetName);
    const Bounds corner = turner->cornerMesh->LocalBounds();
    findings.Require(
        corner.min.x <= -nearSide && corner.min.z <= -nearSide && corner.max.x < nearSide && corner.max.z < nearSide,
        "the corner rail \"{}\" must join the sides at -x and -z", turner->cornerMesh->assetName);
}

/// A seat's position is added to its rider's, and so would its scale be.
void CheckSeats(Ref<EntityComponent> cart, const Findings& findings) {
    const auto record = cart ? cart->GetComponentRaw<MinecartComponent>() : nullptr;
    if (!record) return;
    for (const Ref<SceneObject>& seat : record->playerPoint)
        findings.Require(seat && glm::all(glm::epsilonEqual(seat->WorldScale(), Vec3{1}, tolerance)),
                         "the cart's seat \"{}\" must have scale 1", seat ? seat->name : "");
}

bool IsTurnedBy(Quat rotation, float yaw) { return std::abs(glm::dot(rotation, Euler({0, yaw, 0}))) >= 1 - tolerance; }

/// The grid resets the rotation of what it spawns, so a bridge faces its way by a child that is turned.
void CheckBridge(Ref<SceneObject> bridge, float yaw, const Findings& findings) {
    const auto record = RecordOn<BridgeComponent>(bridge);
    if (!findings.Require(record && record->modelParent, "the bridge \"{}\" needs a BridgeComponent with a modelParent",
                          bridge ? bridge->name : ""))
        return;
    const Quat facing = glm::inverse(bridge->Rotation()) * record->modelParent->Rotation();
    findings.Require(IsTurnedBy(bridge->LocalRotation(), 0) && IsTurnedBy(facing, yaw),
                     "the bridge \"{}\" must face its way by a child turned {} degrees, and leave its root unturned",
                     bridge->name, yaw);
}

/// The facing that a bridge's id stands for, with the template that the settings give it.
std::vector<std::tuple<std::string, Ref<SceneObject>, float>> BridgeFacings(const FloorGridSettings& settings) {
    const auto& bridges = settings.bridgeSettings;
    return {{bridges.northID, bridges.northTemplate, 0},
            {bridges.eastID, bridges.eastTemplate, 90},
            {bridges.southID, bridges.southTemplate, 180},
            {bridges.westID, bridges.westTemplate, 270}};
}

}  // namespace

void CheckTransport(const FloorGridSettings& settings, const Findings& findings) {
    CheckRail(settings.minecartSettings.railTemplate, findings);
    CheckSeats(settings.minecartSettings.minecartTemplate, findings);
    for (const auto& [id, bridge, yaw] : BridgeFacings(settings)) CheckBridge(bridge, yaw, findings);
}

void CheckBridgeCells(const FloorGrid& grid, const Findings& findings) {
    // Cells that share a template share its faults, and the settings' own templates are checked with the settings.
    std::set<std::pair<const SceneObject*, float>> seen;
    for (const auto& [id, authored, yaw] : BridgeFacings(*grid.settings))
        for (const Cell& cell : grid.surfaceGrid)
            if (cell.id == id && cell.objectTemplate != authored && seen.emplace(cell.objectTemplate.Get(), yaw).second)
                CheckBridge(cell.objectTemplate, yaw, findings);
}

void CheckRoutes(const FloorGrid& grid, const Findings& findings) {
    for (const Cell& cell : grid.surfaceGrid) {
        if (cell.id != grid.settings->minecartSettings.startID) continue;
        const auto route =
            fmt::format("{}, the route from column {}, row {}", findings.subject, cell.pos.x, cell.pos.y);
        CheckRoute(grid, cell, findings.About(route));
    }
}

}  // namespace Velmora
