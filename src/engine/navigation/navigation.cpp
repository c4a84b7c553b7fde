/*
 * Passes calls on to the engine's one navigation module. Queries fetch the mesh through Mesh(),
 * which first applies pending changes, so a path asked for right after adding a blocker already
 * goes round it.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_module.h"

namespace Velmora {

float NavPath::Length() const {
    float length = 0;
    // Starting at 1 gives 0 for an empty path or a single corner.
    for (size_t index = 1; index < corners.size(); ++index) length += Distance(corners[index - 1], corners[index]);
    return length;
}

void Navigation::Build(const std::vector<Vec3>& walkableCellCenters, float cellSize) {
    Engine::Get<NavigationModule>().Build(GroundGrid(walkableCellCenters, cellSize));
}

NavBlocker Navigation::AddBlocker(Vec3 center, Vec2 size) {
    const Vec2 middle{center.x, center.z};
    // False means that the next Build drops this blocker.
    return Engine::Get<NavigationModule>().AddBlocker({middle - size / 2.0f, middle + size / 2.0f}, false);
}

void Navigation::RemoveBlocker(NavBlocker blocker) { Engine::Get<NavigationModule>().RemoveBlocker(blocker); }

NavPath Navigation::CalculatePath(Vec3 from, Vec3 to) {
    const NavMesh& mesh = Engine::Get<NavigationModule>().Mesh();
    const std::optional<NavPoint> start = mesh.Nearest(from, NavMesh::pathReach);
    return start ? mesh.FindPath(*start, to) : NavPath{};
}

std::optional<Vec3> Navigation::PathStart(Vec3 from) { return SamplePosition(from, NavMesh::pathReach); }

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    const std::optional<NavPoint> nearest = Engine::Get<NavigationModule>().Mesh().Nearest(point, maxDistance);
    // The polygon is left out, since it holds for one version of the mesh.
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

}  // namespace Velmora
