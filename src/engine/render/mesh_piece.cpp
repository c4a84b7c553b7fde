/*
 * Checks one piece of a mesh recipe and makes the solid of its basic shape. `Shape` returns the
 * first shape it finds set, so it counts on `Check` having made sure that there is exactly one.
 * Most round shapes are profiles in the (radius, height) plane that `Shapes::Lathe` turns.
 * Placement, colours and repetition are not applied here.
 */
#include "engine/render/mesh_piece.h"

#include "base/fields.h"

namespace Velmora {
namespace {

/// Points on a circle of the (radius, height) plane; angle 0 is outward and 90 is up.
std::vector<Vec2> Arc(Vec2 center, float radius, float from, float to, int steps) {
    // Both ends are included, so there is one point more than `steps`, which must be at least 1 to
    // avoid dividing 0 by 0.
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; i++) {
        const float angle = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)) * degreesToRadians;
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

// Scales before it rotates, so `scale` runs along the solid's own axes.
Shapes::Solid Transformed(Shapes::Solid solid, Vec3 scale, Quat rotation = noRotation) {
    for (Shapes::Polygon& face : solid)
        for (Vec3& point : face) point = rotation * (point * scale);
    return solid;
}

}  // namespace

void MeshPiece::Recolor::Describe(Fields& fields) { fields("from", from)("to", to); }
void MeshPiece::Repetition::Describe(Fields& fields) { fields("count", count)("step", step)("turn", turn); }
void MeshScatter::Describe(Fields& fields) { fields("count", count)("area", area)("scale", scale)("tilt", tilt); }

void MeshPiece::Describe(Fields& fields) {
    fields("box", box)("wedge", wedge)("rock", rock)("sphere", sphere)("dome", dome)("cylinder", cylinder);
    fields("cone", cone)("crystal", crystal)("torus", torus)("plane", plane)("lathe", lathe)("extrude", extrude);
    fields("tube", tube)("pieces", pieces)("mesh", mesh);
    fields("bevel", bevel)("sides", sides)("arc", arc)("depth", depth)("radius", radius)("seed", seed);
    fields("taper", taper)("lean", lean)("noise", noise)("scale", scale)("rot", rot)("at", at)("on", on);
    fields("color", color)("top", top)("bottom", bottom)("recolor", recolor)("shade", shade)("jitter", jitter);
    fields("glow", glow)("shine", shine)("underside", underside);
    fields("repeat", repeat)("ring", ring)("scatter", scatter)("mirror", mirror);
}

void MeshPiece::Check() const {
    const auto require = [](bool holds, const char* rule) {
        if (!holds) throw std::runtime_error(rule);
    };
    // An empty list counts as a shape that is not given, a list of one point as one that is, which
    // the next rule then rejects.
    const int shapes = !!box + !!wedge + !!rock + !!sphere + !!dome + !!cylinder + !!cone + !!crystal + !!torus +
                       !!plane + !lathe.empty() + !extrude.empty() + !tube.empty() + !pieces.empty() + !!mesh;
    require(shapes == 1, "needs exactly one shape");
    require(lathe.size() != 1 && tube.size() != 1, "needs at least two points");
    require(extrude.empty() || extrude.size() >= 3, "needs at least three points");
    const int fewestSides = rock ? 8 : plane ? 1 : 3;
    require(!sides || (*sides >= fewestSides && *sides <= 64), "has too few or too many sides");
    require(arc > 0, "needs an arc above 0");
    require(repeat.count >= 1 && ring >= 1 && (!scatter || scatter->count >= 1), "needs a count of at least 1");
    require(mirror.find_first_not_of("xyz") == std::string::npos, "can only be mirrored in x, y and z");
}

Shapes::Solid MeshPiece::Shape() const {
    const auto turn = [&](const std::vector<Vec2>& profile, int usualSides = 10) {
        return Shapes::Lathe(profile, sides.value_or(usualSides), arc);
    };
    if (box) return Shapes::Box(*box, bevel);
    if (rock) return Shapes::Rock(*rock, sides.value_or(16), seed);
    if (plane) return Shapes::Plane(*plane, sides.value_or(1));
    if (!lathe.empty()) return turn(lathe);
    if (!extrude.empty()) return Shapes::Extrude(extrude, depth, bevel);
    if (!tube.empty()) return Shapes::Tube(tube, radius, sides.value_or(6));
    // The profile is turned at radius 1 and then stretched, so each axis can have its own size.
    // With 10 sides it takes 10 / 2 + 1 = 6 steps of 30 degrees; the dome takes 10 / 4 + 1 = 3 of
    // the same. The added 1 keeps the steps above 0 for few sides.
    if (sphere) return Transformed(turn(Arc({}, 1, -90, 90, sides.value_or(10) / 2 + 1)), *sphere);
    if (dome) return Transformed(turn(Arc({}, 1, 0, 90, sides.value_or(10) / 4 + 1)), *dome);
    // The profile is a full circle of six steps of 60 degrees, its last point back on its first.
    if (torus) return turn(Arc({torus->x, 0}, torus->y, -90, 270, 6), 12);
    if (wedge) {
        // A right triangle with z as its base and y as its height, extruded by x; the quarter turn
        // then lays the base along z.
        const Vec2 half = Vec2{wedge->z, wedge->y} / 2.0f;
        return Transformed(Shapes::Extrude({-half, {half.x, -half.y}, half}, wedge->x, bevel), Vec3{1},
                           AngleAxis(-90, Axis::up));
    }

    const Vec2 upright = cylinder.value_or(cone.value_or(crystal.value_or(Vec2{0})));
    // The bevel is held to the radius and half the height so that the profile cannot cross itself.
    // A radius of 0.5, a height of 0.2 and a bevel of 0.3 give an edge of 0.1, and both bevels
    // meet at mid-height.
    const float r = upright.x, h = upright.y / 2, edge = std::min({bevel, r, h});
    if (cylinder) return turn({{r - edge, -h}, {r, edge - h}, {r, h - edge}, {r - edge, h}});
    if (cone) return turn({{r, -h}, {0, h}});
    // The tip is 1.3 radii tall, but the widest ring never sinks below the middle.
    if (crystal) return turn({{r * 0.7f, -h}, {r, h - std::min(r * 1.3f, h)}, {0, h}}, 5);
    // Nested pieces and an included mesh have no solid of their own.
    return {};
}

}  // namespace Velmora
