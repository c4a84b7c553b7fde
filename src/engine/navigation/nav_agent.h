// Walks its object across the ground to a destination, round obstacles and apart from other agents. Enabling it puts
// the object on the nearest ground and drops any path. While enabled it owns the position: an object that is put
// elsewhere goes on from the ground nearest to that place.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/navigation/navigation.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class NavMesh;
class Rigidbody;

class NavAgent : public Behaviour {
public:
    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees a second. At 0 the agent leaves the rotation alone.
    float angularSpeed = 120;
    /// How far short of the destination it halts. One within `radius` means standing on the destination itself.
    float stoppingDistance = 0;
    /// The room it keeps from other agents.
    float radius = 0.35f;
    /// A stopped agent brakes and keeps its path.
    bool isStopped = false;
    Vec3 velocity{0};

    /// Finds the path inside the call, and again whenever the ground changes. Cheap enough for every frame. False when
    /// the agent is disabled or off the ground, or the path is invalid.
    bool SetDestination(Vec3 point);
    /// The agent's own position when it has none.
    Vec3 Destination() const;
    void ResetPath();
    bool HasPath() const { return !path.corners.empty(); }
    /// Complete while there is no destination.
    NavPathStatus PathStatus() const { return destination ? path.status : NavPathStatus::Complete; }
    float RemainingDistance() const;
    bool IsOnNavMesh() const { return polygon != 0; }
    /// Puts the agent on the ground nearest to `point` and drops its path.
    bool Warp(Vec3 point);

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavigationModule;

    void Settle(NavMesh& mesh);
    bool WantsNewPath() const;
    void FindPath(const NavMesh& mesh);
    void TakePath(const NavMesh& mesh, NavPath found);
    void PassCorners(const NavMesh& mesh);
    Vec3 WantedVelocity(float seconds) const;
    void Move(NavMesh& mesh, Vec3 crowding, float seconds);
    float DistanceLeft() const;
    bool IsClosingOnSpot() const;
    void Place(Vec3 point);

    Ref<Rigidbody> body;
    std::optional<Vec3> destination;
    /// Its first corner is the one most recently passed.
    NavPath path;
    Vec3 position{0};
    /// The object's position as the agent left it.
    Vec3 leftAt{0};
    uint64_t polygon = 0;
    int meshVersion = -1;
    /// What the path was found for, and how long ago.
    Vec3 pathGoal{0};
    float pathAge = 0;
    int pathVersion = -1;
    bool isListed = false;
};

}  // namespace Velmora
