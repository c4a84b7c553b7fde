/*
 * Builds every solid as a list of flat faces, in one of two ways. Box and Rock describe a convex
 * body as a set of planes, and Carve clips a large square on each plane by all the others. Plane,
 * Lathe, Extrude and Tube lay out loops of points and let Skin join them with quads, after which
 * open ends are closed with whole loops or with the triangles of Fill. Both ways share one rule:
 * the cross product of a face's successive edges points out of the solid, so the order of points
 * and loops matters throughout.
 */
#include "engine/render/shapes.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/dice.h"

namespace Velmora::Shapes {
namespace {

/// Inside is where the distance along the normal is at most `reach`.
struct Cut {
    // Must have unit length, as `normal * reach` is taken for a point on the plane.
    Vec3 normal;
    float reach;
};

// Takes a unit direction. Near the vertical, the cross product with up would shrink to almost
// nothing, so forward stands in for it.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(glm::cross(direction, std::abs(direction.y) > 0.99f ? Axis::forward : Axis::up));
}

Polygon Reversed(Polygon polygon) {
    std::ranges::reverse(polygon);
    return polygon;
}

// Keeps the part of a convex polygon inside the cut, in the same order. Points on the plane count
// as inside. An edge that changes sides adds its crossing: with distances of -1 and 3 that is -1 /
// (-1 - 3) = 0.25 of the way along. A polygon wholly outside comes back empty.
Polygon Clip(const Polygon& polygon, const Cut& cut) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); i++) {
        const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromOut = glm::dot(from, cut.normal) - cut.reach, toOut = glm::dot(to, cut.normal) - cut.reach;
        if (fromOut <= 0) kept.push_back(from);
        if ((fromOut <= 0) != (toOut <= 0)) kept.push_back(LerpUnclamped(from, to, fromOut / (fromOut - toOut)));
    }
    return kept;
}

/// What the cuts leave of a block that reaches `extent` from the origin.
Solid Carve(const std::vector<Cut>& cuts, float extent) {
    Solid solid;
    for (const Cut& cut : cuts) {
        const Vec3 center = cut.normal * cut.reach;
        // With v as normal × u, the square below winds so that its normal is the cut's own.
        const Vec3 u = AnyPerpendicular(cut.normal) * extent, v = glm::cross(cut.normal, u);
        Polygon face{center - u - v, center + u - v, center + u + v, center - u + v};
        for (const Cut& other : cuts)
            if (&other != &cut) face = Clip(face, other);
        // A plane that the others cut off entirely leaves no face.
        if (face.size() >= 3) solid.push_back(std::move(face));
    }
    return solid;
}

/// Joins each loop of points to the next with quads.
void Skin(Solid& solid, const std::vector<Polygon>& loops, bool isClosed) {
    // Each loop needs as many points as the one before it, as they are joined index by index. An
    // open loop of n points gives n - 1 quads a row, a closed one n.
    for (size_t row = 0; row + 1 < loops.size(); row++) {
        const Polygon &lower = loops[row], &upper = loops[row + 1];
        for (size_t i = 0; i + (isClosed ? 0 : 1) < lower.size(); i++) {
            const size_t next = (i + 1) % lower.size();
            solid.push_back({lower[i], lower[next], upper[next], upper[i]});
        }
    }
}

// Twice the signed area of the triangle that a and b span: positive when b lies counterclockwise
// of a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Runs the outline from +x toward +y, without repeated points.
std::vector<Vec2> Normalize(std::vector<Vec2> outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    for (size_t i = 0; i < outline.size(); i++) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Cuts a normalised outline into triangles that face +z, an ear at a time.
Solid Fill(std::vector<Vec2> outline) {
    Solid triangles;
    // Each ear found resets `misses`, so the loop ends when two points are left or when a whole
    // round finds no ear. A square gives two triangles.
    for (size_t tip = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); tip++) {
        const size_t count = outline.size();
        const Vec2 a = outline[(tip + count - 1) % count], b = outline[tip % count], c = outline[(tip + 1) % count];
        const auto isInside = [&](Vec2 p) {
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // A reflex corner is no ear, nor is one whose triangle holds another point. A straight
        // corner passes, so that points along an edge get used up.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(outline, isInside)) {
            misses++;
            continue;
        }
        triangles.push_back({Vec3{a, 0}, Vec3{b, 0}, Vec3{c, 0}});
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(tip % count));
        misses = 0;
    }
    return triangles;
}

// Moves each corner to the left of the outline's direction, which is inward once Normalize has
// run. Neighbouring points must differ, or an edge has no direction.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inner;
    for (size_t i = 0, count = outline.size(); i < count; i++) {
        const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
        // Lengthens the step at a corner so that both edges move by the full distance: at a right
        // angle from +x to +y it is (-1, 1) times `distance`. The floor of 0.2 keeps a sharp
        // corner from moving more than about 3.2 times the distance.
        const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), 0.2f);
        inner.push_back(outline[i] + Vec2{-along.y, along.x} * distance);
    }
    return inner;
}

/// Closes both ends of a swept outline. `place` puts a point of it at the end that faces its -z or its +z.
template <class Place>
void AddEnds(Solid& solid, const std::vector<Vec2>& outline, Place place) {
    for (const Polygon& triangle : Fill(outline)) {
        for (bool isFar : {false, true}) {
            Polygon end;
            for (Vec3 point : triangle) end.push_back(place(Vec2{point}, isFar));
            solid.push_back(isFar ? end : Reversed(end));
        }
    }
}

}  // namespace

// Sums the cross products of a fan from the first point, so a sliver at one corner does not spoil
// the result. Fewer than three points give zero.
Vec3 NormalOf(const Polygon& polygon) {
    Vec3 sum{0};
    for (size_t i = 1; i + 1 < polygon.size(); i++)
        sum += glm::cross(polygon[i] - polygon[0], polygon[i + 1] - polygon[0]);
    const float length = Length(sum);
    return length > 1e-7f ? sum / length : Vec3{0};
}

Solid Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // Stops short of half the smallest side, so that no face is bevelled away.
    bevel = std::min({bevel, half.x * 0.98f, half.y * 0.98f, half.z * 0.98f});
    std::vector<Cut> cuts;
    // The codes run through the directions with -1, 0 or 1 on each axis: one axis is a face, two
    // an edge, three a corner. Code 13 is the centre and is skipped.
    for (int code = 0; code < 27; code++) {
        const Vec3 direction = Vec3(code % 3, code / 3 % 3, code / 9) - 1.0f;
        const float axes = SqrLength(direction);
        if (axes == 0 || (axes > 1 && bevel <= 0)) continue;
        // For a cube of side 2 and a bevel of 0.1, the reaches are 1 for a face, 1.9 for an edge
        // and 2.8 for a corner, before division by the direction's length. The edge plane so meets
        // each face 0.1 from its rim.
        const float reach = glm::dot(glm::abs(direction), half) - bevel * (axes - 1);
        cuts.push_back({direction / std::sqrt(axes), reach / std::sqrt(axes)});
    }
    return Carve(cuts, Length(size));
}

Solid Rock(Vec3 size, int facets, uint32_t seed) {
    Dice dice{seed};
    std::vector<Cut> cuts{{-Axis::up, 0.55f}};
    // With few facets, these keep it from growing a spike.
    for (Vec3 side : {Axis::right, -Axis::right, Axis::forward, -Axis::forward, Axis::up}) cuts.push_back({side, 1.4f});
    // The draws from `dice` follow a fixed order. Adding or moving one changes the rock that a
    // seed gives.
    const float firstTurn = dice.Value() * 2 * pi;
    for (int i = 0; i < facets; i++) {
        // A golden-angle spiral spreads the facets evenly, from the top to a little below the waist.
        const float height = 1 - 1.55f * (static_cast<float>(i) + 0.3f) / static_cast<float>(facets);
        const float turn = firstTurn + static_cast<float>(i) * 2 * pi * (2 - glm::golden_ratio<float>());
        // The height stays between -0.55 and 1, so the root is real.
        const float radius = std::sqrt(1 - height * height);
        const Vec3 even{radius * std::sin(turn), height, radius * std::cos(turn)};
        const Vec3 normal = Normalized(even + dice.InCube() * 0.2f);
        cuts.push_back({normal, dice.Within({0.78f, 1})});
    }
    Solid solid = Carve(cuts, 8);
    // Starting from zero is no loss, as the origin lies inside all the cuts.
    Vec3 low{0}, high{0};
    for (const Polygon& face : solid)
        for (Vec3 point : face) low = glm::min(low, point), high = glm::max(high, point);
    for (Polygon& face : solid)
        for (Vec3& point : face) point = ((point - low) / (high - low) - 0.5f) * size;
    return solid;
}

Solid Plane(Vec2 size, int cuts) {
    std::vector<Polygon> rows(cuts + 1);
    for (int x = 0; x <= cuts; x++)
        for (int z = 0; z <= cuts; z++) {
            const Vec2 point = (Vec2(x, z) / static_cast<float>(cuts) - 0.5f) * size;
            // A row runs along z and the rows follow each other along x; swapped, the sheet would
            // face down.
            rows[x].emplace_back(point.x, 0, point.y);
        }
    Solid solid;
    Skin(solid, rows, false);
    return solid;
}

Solid Lathe(const std::vector<Vec2>& profile, int sides, float arc) {
    const bool isWhole = arc >= 360;
    const float step = std::min(arc, 360.0f) * degreesToRadians / static_cast<float>(sides);
    // A whole turn has a flat side toward +z; a part of one is centred there.
    const float first = isWhole ? step / 2 : -arc * degreesToRadians / 2;
    const auto turned = [&](Vec2 point, int side) {
        const float angle = first + step * static_cast<float>(side);
        return Vec3{point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
    };

    std::vector<Vec2> section = profile;
    const bool isRing = Distance(profile.front(), profile.back()) < 1e-5f;
    // A part of a turn shows its section, so the profile is closed along the axis. Normalize later
    // drops a point that this repeats.
    if (!isWhole && !isRing) {
        section.insert(section.begin(), {0, profile.front().y});
        section.emplace_back(0, profile.back().y);
    }
    std::vector<Polygon> loops;
    for (Vec2 point : section) {
        Polygon& loop = loops.emplace_back();
        for (int side = 0; side < sides + (isWhole ? 0 : 1); side++) loop.push_back(turned(point, side));
    }
    Solid solid;
    Skin(solid, loops, isWhole);
    if (!isWhole) {
        // The section's own winding faces against the turn, which is outward at side 0, so that
        // end counts as the far one.
        AddEnds(solid, Normalize(section), [&](Vec2 point, bool isFar) { return turned(point, isFar ? 0 : sides); });
    } else if (!isRing) {
        solid.push_back(Reversed(loops.front()));
        solid.push_back(loops.back());
    }
    return solid;
}

Solid Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    outline = Normalize(std::move(outline));
    const float half = depth / 2;
    // Beyond half the depth, the two middle loops would pass each other.
    bevel = std::min(bevel, half);
    const std::vector<Vec2> inner = Inset(outline, bevel);
    const auto at = [](const std::vector<Vec2>& points, float z) {
        Polygon loop;
        for (Vec2 point : points) loop.emplace_back(point, z);
        return loop;
    };
    Solid solid;
    // With a depth of 1 and a bevel of 0.1, the loops lie at z = -0.5, -0.4, 0.4 and 0.5.
    Skin(solid, {at(inner, -half), at(outline, bevel - half), at(outline, half - bevel), at(inner, half)}, true);
    AddEnds(solid, inner, [&](Vec2 point, bool isFar) { return Vec3{point, isFar ? half : -half}; });
    return solid;
}

Solid Tube(const std::vector<Vec3>& path, Vec2 radius, int sides) {
    std::vector<Polygon> loops;
    const size_t last = path.size() - 1;
    // The path needs at least two points.
    Vec3 across = AnyPerpendicular(Normalized(path[1] - path[0]));
    for (size_t i = 0; i <= last; i++) {
        const Vec3 along = Normalized(Normalized(path[i] - path[i == 0 ? 0 : i - 1]) +
                                      Normalized(path[std::min(i + 1, last)] - path[i]));
        // Carrying the side direction from point to point keeps the rod from twisting.
        across = Normalized(across - along * glm::dot(across, along));
        const float reach = Lerp(radius.x, radius.y, static_cast<float>(i) / static_cast<float>(last));
        Polygon& loop = loops.emplace_back();
        for (int side = 0; side < sides; side++) {
            const float angle = (static_cast<float>(side) + 0.5f) * 2 * pi / static_cast<float>(sides);
            loop.push_back(path[i] + (across * std::cos(angle) + glm::cross(along, across) * std::sin(angle)) * reach);
        }
    }
    // The loops wind to face along the path, so only the first lid has to be turned round.
    Solid solid{Reversed(loops.front()), loops.back()};
    Skin(solid, loops, true);
    return solid;
}

}  // namespace Velmora::Shapes
