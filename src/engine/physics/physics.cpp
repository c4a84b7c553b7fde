/*
 * Answers ray and sphere queries in two stages: the collider space narrows the world to candidate
 * entries, then layer, trigger and exact shape tests decide. Both queries fetch the space through
 * one helper that refreshes it first. The settings' layer pairs are described and checked here
 * too.
 */
#include "engine/physics/physics.h"

#include "base/fields.h"
#include "engine/physics/physics_module.h"

namespace Velmora {
namespace {

/// Further than anything in a scene; stands for a ray without an end.
constexpr float longestRay = 10000;

ColliderSpace& CurrentSpace() {
    ColliderSpace& space = Engine::Get<PhysicsModule>().space;
    space.Refresh();
    return space;
}

bool IsWanted(const ColliderSpace::Entry& entry, LayerMask layers, QueryTriggers triggers) {
    return (layers >> (entry.object->layer & 31) & 1) && (!entry.isTrigger || triggers == QueryTriggers::Collide);
}

}  // namespace

void PhysicsSettings::Describe(Fields& fields) {
    fields("ignoredLayers", ignoredLayers)("passingLayers", passingLayers);
}

void PhysicsSettings::Validate(std::vector<std::string>& problems) {
    const auto isOutside = [](Vec2Int pair) { return std::min(pair.x, pair.y) < 0 || std::max(pair.x, pair.y) > 31; };
    if (std::ranges::any_of(ignoredLayers, isOutside) || std::ranges::any_of(passingLayers, isOutside))
        problems.push_back("Layers run from 0 to 31.");
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers, QueryTriggers triggers) {
    ray.direction = Normalized(ray.direction);
    // The cap keeps the end point finite: infinity times a zero component of the direction would
    // be NaN.
    maxDistance = std::min(maxDistance, longestRay);
    // Written as a negation so that a NaN distance, which passes through the cap, is turned away
    // as well.
    if (ray.direction == Vec3{0} || !(maxDistance > 0)) return {};

    ColliderSpace& space = CurrentSpace();
    std::optional<RaycastHit> nearest;
    for (int index : space.Along(ray.origin, ray.origin + ray.direction * maxDistance)) {
        if (!IsWanted(space[index], layers, triggers)) continue;
        const std::optional<RaycastHit> hit = CastRay(space[index].shape, ray, maxDistance);
        // On equal distances the earlier candidate stays, so a tie follows the order in which the
        // space lists entries.
        if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
        nearest = hit;
        nearest->collider = space[index].collider;
    }
    return nearest;
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, QueryTriggers triggers) {
    // The direction may have any length, since Raycast normalizes it; equal end points leave it
    // zero and give no hit.
    return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, QueryTriggers triggers) {
    ColliderSpace& space = CurrentSpace();
    const ColliderShape sphere{.center = center, .radius = radius};
    std::vector<Ref<Collider>> found;
    // The sphere's box picks the candidates; a collider near a corner of that box can still fail
    // the shape test.
    for (int index : space.Near(sphere.Bounds(), 0))
        if (IsWanted(space[index], layers, triggers) && AreWithin(sphere, space[index].shape, 0))
            found.emplace_back(space[index].collider);
    return found;
}

}  // namespace Velmora
