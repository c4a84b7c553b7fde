// The walkable ground of a level floor, and paths across it. The ground is a set of square cells, less whatever blocks
// it. Paths keep `clearance` away from every edge, and heights are ignored.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"

namespace Velmora {

enum class NavPathStatus {
    Complete,
    /// Leads as near to the goal as the ground allows.
    Partial,
    /// There is no ground near the start or near the goal.
    Invalid,
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// From the start to the end, both included.
    std::vector<Vec3> corners;

    float Length() const;
};

/// Names one blocked area.
enum class NavBlocker { None };

namespace Navigation {

inline constexpr float clearance = 0.25f;

/// Replaces the ground. The centres lie on one grid, at one height. Blockers added before this call are dropped;
/// those of `NavObstacle`s stay.
void Build(const std::vector<Vec3>& walkableCellCenters, float cellSize);
/// Blocks a rectangle, `size` across in x and z, until it is removed. Blockers may overlap.
NavBlocker AddBlocker(Vec3 center, Vec2 size);
/// Ignores `None` and a blocker that is gone.
void RemoveBlocker(NavBlocker blocker);

/// Both ends are first moved to the nearest ground. The path is partial when that moves the goal by more than 0.1.
NavPath CalculatePath(Vec3 from, Vec3 to);
/// The nearest point of the ground within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
/// Where a path from `from` begins, as `CalculatePath` moves it to the ground; nothing when no ground is near.
std::optional<Vec3> PathStart(Vec3 from);

}  // namespace Navigation
}  // namespace Velmora
