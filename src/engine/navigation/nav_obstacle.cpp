/*
 * Moves only queue the obstacle, once however often it moves; the module calls Place when the mesh
 * is next needed.
 */
#include "engine/navigation/nav_obstacle.h"

#include <utility>

#include "base/fields.h"
#include "engine/navigation/navigation_module.h"

namespace Velmora {

void NavObstacle::Describe(Fields& fields) { fields("size", size)("center", center); }

void NavObstacle::MarkChanged() {
    if (!std::exchange(isChanged, true)) Engine::Get<NavigationModule>().MarkChanged(this);
}

void NavObstacle::Place() {
    isChanged = false;
    // OnDisabled has already removed the blocker.
    if (!IsActiveAndEnabled()) return;
    const Mat4& matrix = Self().WorldMatrix();
    const Vec3 middle = Self().TransformPoint(center);
    Vec2 half{0};
    // Adds up the reach of the three box axes in x and z. A 2 by 2 box turned by 45 degrees gets a
    // half size of about 1.41.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec2{matrix[axis].x, matrix[axis].z} * size[axis]) / 2.0f;

    // The new blocker comes before the old one goes, so that ground which stays blocked is not rebuilt.
    NavigationModule& module = Engine::Get<NavigationModule>();
    const Rect area{Vec2{middle.x, middle.z} - half, Vec2{middle.x, middle.z} + half};
    module.RemoveBlocker(std::exchange(blocker, half == Vec2{0} ? NavBlocker::None : module.AddBlocker(area, true)));
}

void NavObstacle::OnDisabled() { Navigation::RemoveBlocker(std::exchange(blocker, NavBlocker::None)); }

}  // namespace Velmora
