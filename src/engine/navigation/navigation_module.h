// Owns the ground and its blockers, and walks the agents after the frame's updates.
#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"
#include "engine/navigation/nav_mesh.h"

namespace Velmora {

class NavAgent;
class NavObstacle;

class NavigationModule : public EngineModule {
public:
    /// With every change so far built in.
    NavMesh& Mesh();
    void Build(GroundGrid grid);
    NavBlocker AddBlocker(Rect area, bool outlastsBuild);
    void RemoveBlocker(NavBlocker blocker);

    void Add(Ref<NavAgent> agent) { agents.push_back(agent); }
    void MarkChanged(Ref<NavObstacle> obstacle) { changedObstacles.push_back(obstacle); }

    void AfterUpdate() override;

private:
    struct Blocker {
        Rect area;
        bool outlastsBuild;
    };

    void MeasureCrowding();

    NavMesh mesh;
    std::map<NavBlocker, Blocker> blockers;
    int lastBlocker = 0;
    std::vector<Ref<NavObstacle>> changedObstacles;
    std::vector<Ref<NavAgent>> agents;
    /// The agents that are on the ground in this frame, and the velocity with which each gives way to the others.
    std::vector<NavAgent*> walkers;
    std::vector<Vec3> crowding;
};

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace Velmora
