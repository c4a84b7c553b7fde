// The bare solids that recipes are made of, as flat convex faces. All are centred on the origin unless their points
// are given.
#pragma once

#include <cstdint>
#include <vector>

#include "base/math.h"

namespace Velmora::Shapes {

/// Clockwise when seen from outside.
using Polygon = std::vector<Vec3>;
using Solid = std::vector<Polygon>;

/// Zero for a polygon without area.
Vec3 NormalOf(const Polygon& polygon);

Solid Box(Vec3 size, float bevel);
/// A convex boulder with a flat underside, which fills `size` exactly.
Solid Rock(Vec3 size, int facets, uint32_t seed);
/// A level sheet that faces up, cut into squares.
Solid Plane(Vec2 size, int cuts);
/// Turns (radius, height) points about y. They run upward on the outside; ends off the axis get a lid, unless they
/// meet.
Solid Lathe(const std::vector<Vec2>& profile, int sides, float arc);
/// An outline in the xy plane, which may be concave, thickened along z.
Solid Extrude(std::vector<Vec2> outline, float depth, float bevel);
/// A rod through points, whose radius runs from x at the first to y at the last.
Solid Tube(const std::vector<Vec3>& path, Vec2 radius, int sides);

}  // namespace Velmora::Shapes
