#include "engine/physics/collider_shape.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"

namespace Velmora {
namespace {

constexpr float tiny = 1e-5f;

btTransform PoseOf(const ColliderShape& shape) {
    const btMatrix3x3 rows(ToBullet(shape.axes[0]), ToBullet(shape.axes[1]), ToBullet(shape.axes[2]));
    return btTransform(rows.transpose(), ToBullet(shape.center));
}

/// From the nearest point of `b`'s core to that of `a`'s, where one of them is round. Upright shapes, which nearly
/// all are, take one round of this, at a fraction of the cost of Bullet's general search.
Vec3 CoreGap(const ColliderShape& a, const ColliderShape& b) {
    if (!a.IsRound()) return -CoreGap(b, a);
    Vec3 inA = a.NearestInCore(b.center);
    for (int roundsLeft = 16;; --roundsLeft) {
        const Vec3 inB = b.NearestInCore(inA);
        const Vec3 before = std::exchange(inA, a.NearestInCore(inB));
        if (roundsLeft == 0 || SqrLength(inA - before) < tiny * tiny) return inA - inB;
    }
}

/// Between the boxes around the two shapes, the first of them made larger by `growth`.
std::optional<Penetration> BoxPenetration(const ColliderShape& a, const ColliderShape& b, Vec3 growth) {
    struct Deepest : btDiscreteCollisionDetectorInterface::Result {
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normalOnB, const btVector3&, btScalar distance) override {
            if (!found || -distance > found->depth) found = Penetration{FromBullet(normalOnB), -distance};
        }
        std::optional<Penetration> found;
    } deepest;

    const btBoxShape boxA(ToBullet(glm::max(a.halfCore + a.radius + growth, tiny)));
    const btBoxShape boxB(ToBullet(glm::max(b.halfCore + b.radius, tiny)));
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = PoseOf(a);
    input.m_transformB = PoseOf(b);
    btBoxBoxDetector(&boxA, &boxB).getClosestPoints(input, deepest, nullptr);
    return deepest.found;
}

}  // namespace

ColliderBounds ColliderShape::Bounds() const {
    return {center, glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * halfCore + radius};
}

Vec3 ColliderShape::NearestInCore(Vec3 point) const {
    // A sphere's core is its center, which spares most of the work in tests against one.
    if (halfCore == Vec3{0}) return center;
    return center + axes * glm::clamp((point - center) * axes, -halfCore, halfCore);
}

bool AreWithin(const ColliderShape& a, const ColliderShape& b, float gap) {
    if (!a.IsRound() && !b.IsRound()) return BoxPenetration(a, b, Vec3{gap - 10 * tiny}).has_value();
    return Length(CoreGap(a, b)) < std::max(a.radius + b.radius + gap, tiny);
}

std::optional<Penetration> FindPenetration(const ColliderShape& a, const ColliderShape& b, bool isLevel) {
    const Vec3 gap = a.IsRound() || b.IsRound() ? CoreGap(a, b) : Vec3{0};
    const float distance = Length(gap);
    if (distance < 10 * tiny) {
        if (!isLevel) return BoxPenetration(a, b, Vec3{0});
        // Made very tall, the shape can only get out sideways.
        if (!BoxPenetration(a, b, {0, -0.02f, 0})) return {};
        std::optional<Penetration> found = BoxPenetration(a, b, {0, 100, 0});
        if (found) found->normal = Normalized(WithY(found->normal, 0));
        return found;
    }

    const float reach = a.radius + b.radius;
    if (distance >= reach) return {};
    if (!isLevel) return Penetration{gap / distance, reach - distance};
    const float across = Length(WithY(gap, 0));
    if (across < 10 * tiny) return {};
    return Penetration{WithY(gap, 0) / across, std::sqrt(std::max(reach * reach - gap.y * gap.y, 0.0f)) - across};
}

std::optional<RaycastHit> CastRay(const ColliderShape& shape, Ray ray, float maxDistance) {
    if (shape.IsScaledAway() || AreWithin({.center = ray.origin}, shape, 0)) return {};

    // Bullet's answer is a fraction of the ray, so a short one is more exact.
    const float middle = glm::dot(shape.center - ray.origin, ray.direction);
    const float reach = Length(shape.halfCore) + shape.radius + 0.1f;
    const float start = std::max(middle - reach, 0.0f);
    const float end = std::min(middle + reach, maxDistance);
    if (start >= end) return {};

    btBoxShape box(ToBullet(glm::max(shape.halfCore, tiny)));
    btCapsuleShape capsule(shape.radius, 2 * shape.halfCore.y);
    btCollisionObject object;
    const btTransform from(btMatrix3x3::getIdentity(), ToBullet(ray.origin + ray.direction * start));
    const btTransform to(btMatrix3x3::getIdentity(), ToBullet(ray.origin + ray.direction * end));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, shape.IsRound() ? static_cast<btConvexShape*>(&capsule) : &box,
                                    PoseOf(shape), result);
    if (!result.hasHit()) return {};
    return RaycastHit{.point = FromBullet(result.m_hitPointWorld),
                      .normal = FromBullet(result.m_hitNormalWorld),
                      .distance = Lerp(start, end, result.m_closestHitFraction)};
}

}  // namespace Velmora
