#include "engine/physics/body_mover.h"

#include <utility>

#include "engine/physics/rigidbody.h"
#include "engine/time.h"

namespace Velmora {
namespace {

/// Less than a character's radius, so that nothing is stepped over.
constexpr float longestStride = 0.2f;
constexpr int mostStrides = 16;
constexpr int mostPushes = 6;
constexpr float toleratedDepth = 1e-4f;
/// What a loose body keeps of its speed and spin in each step in which it lies on something.
constexpr float keptOnContact = 0.85f;

}  // namespace

void BodyMover::Step(Rigidbody& body) {
    if (body.IsLocked(BodyConstraints::Height))
        body.velocity.y = 0;
    else if (body.useGravity)
        body.velocity += Physics::gravity * Time::fixedDeltaTime;
    if (!std::isfinite(Length(body.velocity))) body.velocity = Vec3{0};
    body.Turn();
    // A passenger goes where it is taken, whatever it brushes on the way.
    if (std::exchange(body.wasCarried, false) && body.velocity == Vec3{0}) return;

    const float travel = Length(body.velocity) * Time::fixedDeltaTime;
    FindPairs(body, travel);
    const int strides = Clamp(CeilToInt(travel / longestStride), 1, mostStrides);
    Vec3 moved{0};
    for (int stride = 0; stride < strides; ++stride)
        moved = PushOut(body, moved + body.velocity * (Time::fixedDeltaTime / strides));
    body.stepMotion = moved;
    body.Shift(moved);
}

void BodyMover::FindPairs(Rigidbody& body, float travel) {
    space.Refresh();
    pairs.clear();
    for (int own : space.EntriesOf(&body)) {
        if (space[own].isTrigger) continue;
        for (int near : space.Near(space[own].bounds, travel + longestStride)) {
            const ColliderSpace::Entry& other = space[near];
            const Rigidbody* otherBody = other.body.Get();
            if (other.isTrigger || (otherBody && otherBody->isSteered) || !rules.CanMeet(space[own], other)) continue;
            const bool isShared = otherBody && otherBody->IsSimulated() && body.mass > 0;
            pairs.push_back({own, near, isShared ? otherBody->mass / (otherBody->mass + body.mass) : 1});
        }
    }
}

std::optional<Penetration> BodyMover::PenetrationOf(const Pair& pair, const Rigidbody& body, Vec3 moved) const {
    ColliderShape shape = space[pair.own].shape;
    shape.center += moved;
    const auto found = FindPenetration(shape, space[pair.other].shape, body.IsLocked(BodyConstraints::Height));
    return found && found->depth > toleratedDepth ? found : std::nullopt;
}

Vec3 BodyMover::PushOut(Rigidbody& body, Vec3 moved) const {
    // Other bodies give way in their own turn. They come first, so that walls have the last word.
    for (const Pair& pair : pairs)
        if (const auto found = pair.share < 1 ? PenetrationOf(pair, body, moved) : std::nullopt)
            moved += found->normal * std::min(found->depth * pair.share, longestStride);

    for (int push = 0; push < mostPushes; ++push) {
        Penetration deepest;
        for (const Pair& pair : pairs)
            if (const auto found = pair.share < 1 ? std::nullopt : PenetrationOf(pair, body, moved))
                if (found->depth > deepest.depth) deepest = *found;
        if (deepest.depth == 0) break;

        moved += deepest.normal * deepest.depth;
        body.velocity -= deepest.normal * std::min(glm::dot(body.velocity, deepest.normal), 0.0f);
        if (deepest.normal.y > 0.5f) {
            body.velocity *= keptOnContact;
            body.angularVelocity *= keptOnContact;
        }
    }
    return moved;
}

}  // namespace Velmora
