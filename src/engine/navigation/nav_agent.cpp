#include "engine/navigation/nav_agent.h"

#include <utility>

#include "base/fields.h"
#include "engine/navigation/navigation_module.h"
#include "engine/physics/rigidbody.h"

namespace Velmora {
namespace {

/// How far an agent looks for ground to stand on.
constexpr float settleReach = 30;
/// A destination that drifts by less than this waits for the path's next renewal.
constexpr float goalDrift = 0.5f;
constexpr float pathLifeSeconds = 0.4f;
constexpr float cornerReach = 0.1f;
/// Within this distance of the end an agent steers exactly, so that it cannot circle its goal.
constexpr float exactReach = 0.3f;
constexpr float arrivedDistance = 0.005f;

NavMesh& CurrentMesh() { return Engine::Get<NavigationModule>().Mesh(); }

/// At the top of the scene the local position is the world one, which spares working out a pose that the agent is
/// about to change again.
Vec3 PositionOf(const SceneObject& object) { return object.Parent() ? object.Position() : object.LocalPosition(); }

}  // namespace

void NavAgent::Describe(Fields& fields) {
    fields("speed", speed)("acceleration", acceleration)("angularSpeed", angularSpeed);
    fields("stoppingDistance", stoppingDistance)("radius", radius);
}

void NavAgent::OnEnabled() {
    body = Self().Get<Rigidbody>();
    if (body) body->isSteered = true;
    if (!std::exchange(isListed, true)) Engine::Get<NavigationModule>().Add(this);
    Warp(Self().Position());
}

void NavAgent::OnDisabled() {
    if (body) body->isSteered = false;
    polygon = 0;
    velocity = Vec3{0};
    ResetPath();
}

bool NavAgent::Warp(Vec3 point) {
    Self().SetPosition(point);
    velocity = Vec3{0};
    ResetPath();
    meshVersion = -1;
    if (IsActiveAndEnabled()) Settle(CurrentMesh());
    return IsOnNavMesh();
}

void NavAgent::Place(Vec3 point) {
    position = point;
    if (PositionOf(Self()) != point) Self().SetPosition(point);
    leftAt = PositionOf(Self());
}

void NavAgent::Settle(NavMesh& mesh) {
    const bool wasMoved = PositionOf(Self()) != leftAt;
    if (!wasMoved && meshVersion == mesh.Version()) return;
    meshVersion = mesh.Version();
    if (wasMoved) pathVersion = -1;
    const NavPoint ground = mesh.Nearest(Self().Position(), settleReach).value_or(NavPoint{Self().Position()});
    polygon = ground.polygon;
    Place(ground.position);
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsActiveAndEnabled()) return false;
    NavMesh& mesh = CurrentMesh();
    Settle(mesh);
    if (!IsOnNavMesh()) return false;

    const bool isNew = !destination || Distance(point, pathGoal) > goalDrift;
    destination = point;
    if (isNew) {
        FindPath(mesh);
    } else if (point != pathGoal && path.corners.size() <= 2 && mesh.IsInSight({position, polygon}, point)) {
        // A straight path is kept on the goal as it moves; while the goal stays in sight no search is needed for it.
        TakePath(mesh, mesh.StraightPath({position, polygon}, point));
    }
    return path.status != NavPathStatus::Invalid;
}

Vec3 NavAgent::Destination() const { return destination.value_or(Self().Position()); }

void NavAgent::ResetPath() {
    destination.reset();
    path = {};
}

bool NavAgent::WantsNewPath() const {
    if (!destination) return false;
    // Crowding may have pushed a walker round a corner, so a path that is being walked is renewed too.
    const bool isInDoubt = *destination != pathGoal || (!isStopped && DistanceLeft() > arrivedDistance);
    return pathVersion != meshVersion || (pathAge > pathLifeSeconds && isInDoubt);
}

void NavAgent::FindPath(const NavMesh& mesh) { TakePath(mesh, mesh.FindPath({position, polygon}, *destination)); }

void NavAgent::TakePath(const NavMesh& mesh, NavPath found) {
    pathGoal = *destination;
    pathAge = 0;
    pathVersion = mesh.Version();
    path = std::move(found);
    if (path.corners.size() == 1) path.corners.push_back(position);
}

float NavAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    return path.Length() - Distance(path.corners[0], path.corners[1]) + Distance(position, path.corners[1]);
}

float NavAgent::DistanceLeft() const {
    return RemainingDistance() - (stoppingDistance > radius ? stoppingDistance : 0);
}

bool NavAgent::IsClosingOnSpot() const {
    return HasPath() && !isStopped && stoppingDistance <= radius && RemainingDistance() < 3 * radius &&
           path.status == NavPathStatus::Complete;
}

void NavAgent::PassCorners(const NavMesh& mesh) {
    while (path.corners.size() > 2) {
        const float distance = Distance(position, path.corners[1]);
        if (distance > cornerReach && (distance > 1 || !mesh.IsInSight({position, polygon}, path.corners[2]))) return;
        path.corners.erase(path.corners.begin());
    }
}

Vec3 NavAgent::WantedVelocity(float seconds) const {
    const float left = DistanceLeft();
    if (isStopped || !HasPath() || left <= arrivedDistance) return Vec3{0};
    const float brakingSpeed = std::sqrt(2 * std::max(acceleration, 0.0f) * left);
    return Normalized(path.corners[1] - position) * std::min({speed, brakingSpeed, left / seconds});
}

void NavAgent::Move(NavMesh& mesh, Vec3 crowding, float seconds) {
    pathAge += seconds;
    PassCorners(mesh);
    const Vec3 wanted = WantedVelocity(seconds);
    const bool isExact = HasPath() && !isStopped && DistanceLeft() < exactReach && Length(wanted) <= Length(velocity);
    velocity = isExact ? wanted : MoveTowards(WithY(velocity, 0), wanted, acceleration * seconds);

    // Giving way never outweighs walking, and never keeps an agent from the spot that it is sent to.
    const float strongest = IsClosingOnSpot() ? 0 : 0.7f * speed;
    const Vec3 step = (velocity + MoveTowards(Vec3{0}, crowding, strongest)) * seconds;
    if (SqrLength(step) < 1e-8f) return;
    const NavPoint reached = mesh.Slide({position, polygon}, position + step);
    polygon = reached.polygon;
    if (angularSpeed > 0 && SqrLength(velocity) > 0.01f)
        Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(velocity), angularSpeed * seconds));
    Place(reached.position);
}

}  // namespace Velmora
