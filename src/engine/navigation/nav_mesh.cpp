#include "engine/navigation/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <array>

#include "base/log.h"
#include "engine/navigation/tile_builder.h"

namespace Velmora {
namespace {

constexpr int mostPolygonsInTile = 256;
constexpr int leastSearchNodes = 64;
constexpr int mostSearchNodes = 16384;
constexpr int mostPathPolygons = 2048;
constexpr int mostCorners = 512;
/// How far from the goal a complete path may end.
constexpr float goalTolerance = 0.1f;

dtPolyRef PolygonOf(NavPoint point) { return static_cast<dtPolyRef>(point.polygon); }

}  // namespace

struct NavMesh::Detour {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<dtPolyRef, mostPathPolygons> corridor;
    std::array<Vec3, mostCorners> corners;
    std::array<dtPolyRef, mostCorners> cornerPolygons;
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Reset(GroundGrid newGrid) {
    grid = std::move(newGrid);
    ++version;
    const Vec3 origin = grid.Origin();
    const float tileSize = GroundGrid::tileSquares * GroundGrid::squareSize;
    const int tileCount = std::max(grid.TileCount().x * grid.TileCount().y, 1);
    const dtNavMeshParams parameters{{origin.x, origin.y, origin.z}, tileSize, tileSize, tileCount, mostPolygonsInTile};
    detour = std::make_unique<Detour>();
    searchNodes = 0;
    if (dtStatusFailed(detour->mesh.init(&parameters)) || !FitSearch()) {
        detour.reset();
        Log::Error("The ground is too large to navigate");
    }
}

void NavMesh::Refresh() {
    if (!detour) return;
    const int formerVersion = version;
    for (Vec2Int tile : grid.TakeChangedTiles()) {
        BuildTile(grid, tile, detour->mesh);
        ++version;
    }
    if (version != formerVersion && !FitSearch()) Log::Error("There is no room to search the ground");
}

bool NavMesh::FitSearch() {
    // Every search first clears all the nodes that it has room for, yet it gives each polygon a node at most for each
    // side of a tile that it enters by: so it has room for that many on this ground, rather than on the largest.
    int polygons = 0;
    const dtNavMesh& mesh = detour->mesh;
    for (int index = 0; index < mesh.getMaxTiles(); ++index)
        if (const dtMeshTile* tile = mesh.getTile(index); tile->header) polygons += tile->header->polyCount;
    const auto wanted = static_cast<unsigned>(std::max(polygons * DT_MAX_STATES_PER_NODE, leastSearchNodes));
    const int nodes = std::min(static_cast<int>(dtNextPow2(wanted)), mostSearchNodes);
    // The query keeps the largest room that it was ever given.
    if (nodes <= searchNodes) return true;
    searchNodes = nodes;
    return dtStatusSucceed(detour->query.init(&mesh, nodes));
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    if (!detour) return {};
    point.y = grid.Origin().y;
    maxDistance = Clamp(maxDistance, 0.001f, 1000.0f);
    // Most points are on the ground or beside it, so the search starts small.
    for (float reach = 0.1f;; reach *= 4) {
        reach = std::min(reach, maxDistance);
        const Vec3 extents{reach, 1, reach};
        dtPolyRef polygon = 0;
        Vec3 nearest{0};
        detour->query.findNearestPoly(&point.x, &extents.x, &detour->filter, &polygon, &nearest.x);
        nearest.y = point.y;
        if (polygon && Distance(nearest, point) <= reach) return NavPoint{nearest, polygon};
        if (!(reach < maxDistance)) return {};
    }
}

bool NavMesh::IsInSight(NavPoint from, Vec3 to) const {
    dtRaycastHit hit{};
    const dtStatus status = detour->query.raycast(PolygonOf(from), &from.position.x, &to.x, &detour->filter, 0, &hit);
    return dtStatusSucceed(status) && hit.t >= 1;
}

NavPath NavMesh::FindPath(NavPoint start, Vec3 goal) const {
    const std::optional<NavPoint> end = Nearest(goal, pathReach);
    if (!end) return {};
    NavPath path{.corners = {start.position}};

    if (IsInSight(start, end->position)) {
        path.corners.push_back(end->position);
    } else {
        auto& [mesh, query, filter, corridor, corners, cornerPolygons] = *detour;
        int length = 0;
        int count = 0;
        query.findPath(PolygonOf(start), PolygonOf(*end), &start.position.x, &end->position.x, &filter, corridor.data(),
                       &length, mostPathPolygons);
        if (length == 0) return {};
        query.findStraightPath(&start.position.x, &end->position.x, corridor.data(), length, &corners.front().x,
                               nullptr, cornerPolygons.data(), &count, mostCorners);

        // The search goes by the middles of edges, which leaves needless bends in open ground.
        NavPoint last = start;
        for (int index = 1; index < count; ++index) {
            if (index + 1 < count && IsInSight(last, corners[index + 1])) continue;
            last = {WithY(corners[index], start.position.y), cornerPolygons[index]};
            path.corners.push_back(last.position);
        }
    }
    const bool arrives = Length(WithY(path.corners.back() - goal, 0)) < goalTolerance;
    path.status = arrives ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}

NavPath NavMesh::StraightPath(NavPoint start, Vec3 goal) const {
    // A goal in sight lies on the ground, so it is its own nearest ground, and the path arrives.
    return {NavPathStatus::Complete, {start.position, WithY(goal, grid.Origin().y)}};
}

NavPoint NavMesh::Slide(NavPoint from, Vec3 to) const {
    std::array<dtPolyRef, 16> visited;
    int count = 0;
    Vec3 reached{0};
    detour->query.moveAlongSurface(PolygonOf(from), &from.position.x, &to.x, &detour->filter, &reached.x,
                                   visited.data(), &count, static_cast<int>(visited.size()));
    return count > 0 ? NavPoint{WithY(reached, from.position.y), visited[count - 1]} : from;
}

}  // namespace Velmora
