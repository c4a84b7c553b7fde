/*
 * Keeps the blockers and moves the agents once a frame. Adding or removing a blocker only edits
 * the grid; Mesh() brings the polygons up to date. The update then settles the agents, renews some
 * paths, measures crowding and moves everyone, in that order.
 */
#include "engine/navigation/navigation_module.h"

#include "base/type_registry.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/time.h"

namespace Velmora {
namespace {

/// A change of the ground makes every path stale at once; this spreads the searches over a few frames.
constexpr int pathRenewalsAFrame = 2;
/// Units a second for each unit of overlap.
constexpr float crowdingStrength = 8;

}  // namespace

NavMesh& NavigationModule::Mesh() {
    for (Ref<NavObstacle> obstacle : changedObstacles)
        if (obstacle) obstacle->Place();
    changedObstacles.clear();
    // Comes after the obstacles are placed, because placing them changes the grid.
    mesh.Refresh();
    return mesh;
}

void NavigationModule::Build(GroundGrid grid) {
    mesh.Reset(std::move(grid));
    std::erase_if(blockers, [](const auto& entry) { return !entry.second.outlastsBuild; });
    // The new grid knows nothing of the surviving blockers, so they are counted again under their
    // old ids.
    for (const auto& [id, blocker] : blockers) mesh.Block(blocker.area, 1);
}

NavBlocker NavigationModule::AddBlocker(Rect area, bool outlastsBuild) {
    const auto id = static_cast<NavBlocker>(++lastBlocker);
    blockers[id] = {area, outlastsBuild};
    mesh.Block(area, 1);
    return id;
}

void NavigationModule::RemoveBlocker(NavBlocker blocker) {
    // Extracting the entry makes a second removal do nothing, so the counts drop only once.
    if (const auto removed = blockers.extract(blocker)) mesh.Block(removed.mapped().area, -1);
}

void NavigationModule::AfterUpdate() {
    Mesh();
    std::erase_if(agents, [](Ref<NavAgent> agent) {
        // Clearing the flag lets OnEnabled list the agent again later.
        if (agent) agent->isListed = agent->IsActiveAndEnabled();
        return !agent || !agent->isListed;
    });
    const float seconds = Time::DeltaTime();
    // Move divides by the seconds.
    if (seconds <= 0) return;

    walkers.clear();
    int renewalsLeft = pathRenewalsAFrame;
    for (Ref<NavAgent> agent : agents) {
        agent->Settle(mesh);
        if (!agent->IsOnNavMesh()) continue;
        walkers.push_back(agent.Get());
        // Agents that miss their turn walk on along their old path; six stale ones take three
        // frames.
        if (agent->WantsNewPath() && renewalsLeft-- > 0) agent->FindPath(mesh);
    }
    MeasureCrowding();
    // Crowding is measured before anyone moves, so the pushes do not depend on who moves first.
    for (size_t index = 0; index < walkers.size(); ++index) walkers[index]->Move(mesh, crowding[index], seconds);
}

void NavigationModule::MeasureCrowding() {
    crowding.assign(walkers.size(), Vec3{0});
    for (size_t first = 0; first < walkers.size(); ++first) {
        for (size_t second = first + 1; second < walkers.size(); ++second) {
            const NavAgent& a = *walkers[first];
            const NavAgent& b = *walkers[second];
            const Vec3 apart = a.position - b.position;
            const float room = a.radius + b.radius;
            if (SqrLength(apart) >= room * room) continue;

            // Two on the very same spot part in a direction of their own.
            const float distance = Length(apart);
            // The angle varies with the pair and stands in where there is no distance to divide
            // by.
            const float angle = 2.4f * second + first;
            Vec3 away = distance > 0.001f ? apart / distance : Vec3{std::cos(angle), 0, std::sin(angle)};
            // Those who meet head on step aside, rather than just holding each other up.
            const Vec3 closing = a.velocity - b.velocity;
            if (glm::dot(closing, away) < -0.5f) {
                // The sidestep follows the way the first already drifts past the second, who is
                // pushed the opposite way.
                const Vec3 aside = glm::cross(Axis::up, away);
                away = Normalized(away + (glm::dot(closing, aside) < 0 ? -aside : aside));
            }
            // Two of radius 0.35 that stand 0.5 apart overlap by 0.2, so each is pushed at 1.6
            // units a second.
            const Vec3 push = away * ((room - distance) * crowdingStrength);
            crowding[first] += push;
            crowding[second] -= push;
        }
    }
}

void RegisterNavigationTypes(TypeRegistry& types) { types.Add<NavAgent, NavObstacle>(); }

}  // namespace Velmora
