// A collider as it stands in the world: a turned box, the core, grown all round by a radius. A box has no radius, a
// capsule's core is a line and a sphere's is a point.
#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace Velmora {

struct ColliderShape {
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 halfCore{0};
    float radius = 0;

    bool IsRound() const { return halfCore.x == 0 && halfCore.z == 0; }
    bool IsScaledAway() const { return IsRound() && radius == 0; }
    ColliderBounds Bounds() const;
    Vec3 NearestInCore(Vec3 point) const;
};

struct Penetration {
    /// The way out for the first shape.
    Vec3 normal{0};
    float depth = 0;
};

/// True when the shapes come nearer than `gap`.
bool AreWithin(const ColliderShape& a, const ColliderShape& b, float gap);
/// With `isLevel`, the way out without changing height; none when the shapes merely rest on one another.
std::optional<Penetration> FindPenetration(const ColliderShape& a, const ColliderShape& b, bool isLevel);
/// The ray's direction has length 1. The hit names no collider.
std::optional<RaycastHit> CastRay(const ColliderShape& shape, Ray ray, float maxDistance);

}  // namespace Velmora
