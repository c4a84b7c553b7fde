// The polygons of the ground, and the searches over them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/navigation/ground_grid.h"
#include "engine/navigation/navigation.h"

namespace Velmora {

/// A point on the ground. It holds for one version of the mesh.
struct NavPoint {
    Vec3 position{0};
    uint64_t polygon = 0;
};

class NavMesh {
public:
    /// How far from the ground the ends of a path may lie.
    static constexpr float pathReach = 4;

    NavMesh();
    ~NavMesh();

    void Reset(GroundGrid newGrid);
    void Block(Rect area, int change) { grid.Block(area, change); }
    /// Rebuilds the tiles that changed. Searches see the mesh as this left it.
    void Refresh();
    /// Changes whenever the polygons do.
    int Version() const { return version; }

    std::optional<NavPoint> Nearest(Vec3 point, float maxDistance) const;
    NavPath FindPath(NavPoint start, Vec3 goal) const;
    /// What `FindPath` finds for a goal that `IsInSight` of the start, without the search.
    NavPath StraightPath(NavPoint start, Vec3 goal) const;
    bool IsInSight(NavPoint from, Vec3 to) const;
    /// A short move, sliding along any edge in the way.
    NavPoint Slide(NavPoint from, Vec3 to) const;

private:
    struct Detour;

    /// Gives the searches room for all the ground. False when there is no memory for it.
    bool FitSearch();

    GroundGrid grid;
    std::unique_ptr<Detour> detour;
    /// The nodes that a search has room for.
    int searchNodes = 0;
    int version = 0;
};

}  // namespace Velmora
