// Turns the pieces of a recipe into triangles. Each piece is shaped, bent, placed, painted and copied, in that order.
#include "engine/render/dice.h"
#include "engine/render/mesh_piece.h"

namespace Velmora {
namespace {

// Build counts a piece itself among its holders, so a 17th level throws. Without this limit, a
// mesh whose recipe includes itself would recurse until the stack ran out.
constexpr size_t deepestNesting = 16;

// One flat polygon. Points and colours pair up by index, so whatever drops or reorders one must do
// the same to the other.
struct Face {
    Shapes::Polygon points;
    /// One for each point.
    std::vector<Color> colors;
    float glow = 0;
    float shine = 0;
};
using Faces = std::vector<Face>;

/// What a piece takes from those around it.
struct Surroundings {
    Color color;
    /// The innermost first.
    std::vector<const MeshPiece*> holders;

    // Swaps chain outwards: a piece that turns red into blue, inside a group that turns blue into
    // green, comes out green. Within one holder the first match wins and is not looked up again.
    Color Recolored(Color paint) const {
        for (const MeshPiece* holder : holders) {
            const auto swap = std::ranges::find(holder->recolor, paint, &MeshPiece::Recolor::from);
            if (swap != holder->recolor.end()) paint = swap->to;
        }
        return paint;
    }
};

/// The lowest and the highest y.
Vec2 HeightRange(const Faces& faces) {
    // With no faces the range stays inverted, which does no harm as there are then no points to
    // place or paint by it.
    Vec2 range{INFINITY, -INFINITY};
    for (const Face& face : faces)
        for (Vec3 point : face.points) range = {std::min(range.x, point.y), std::max(range.y, point.y)};
    return range;
}

// A mirroring matrix turns the winding round, and the normals come from the order of the points.
// Reversing points and colours together keeps faces outward and each colour on its corner.
void Move(Faces& faces, const Mat4& matrix) {
    const bool isMirrored = glm::determinant(matrix) < 0;
    for (Face& face : faces) {
        for (Vec3& point : face.points) point = matrix * Vec4{point, 1};
        if (!isMirrored) continue;
        std::ranges::reverse(face.points);
        std::ranges::reverse(face.colors);
    }
}

// Taper and lean grow from nothing at the lowest point to their full value at the highest. With a
// taper of 0.5, a point halfway up with x = 2 is scaled by 0.75 and lands at 1.5, before lean and
// noise.
void Bend(Faces& faces, const MeshPiece& piece) {
    const Vec2 range = HeightRange(faces);
    for (Face& face : faces) {
        for (Vec3& point : face.points) {
            // Seeded by place, so that faces which share a corner stay joined. The nudge keeps round numbers off the
            // border between two places.
            const Vec3 shift = Dice{point + 0.00137f, static_cast<uint32_t>(piece.seed)}.InCube() * piece.noise;
            const float height = InverseLerp(range.x, range.y, point.y);
            const Vec2 level = Vec2{point.x, point.z} * Lerp(Vec2{1}, piece.taper, height) + piece.lean * height;
            point = Vec3{level.x, point.y, level.y} + shift;
        }
    }
}

void Place(Faces& faces, const MeshPiece& piece) {
    Move(faces, Compose(piece.at, Euler(piece.rot), piece.scale));
    // Measured after the first move, as turning and scaling change which point is lowest. If that
    // lies at y = -0.5 and `on` has y = 2, the piece rises by 2.5 and stands on the spot.
    if (piece.on) Move(faces, Compose(*piece.on - Axis::up * HeightRange(faces).x, noRotation, Vec3{1}));
}

// A group is painted after its children, over the colours they already have: shade and jitter
// multiply up, while `top` and `bottom` cover what was there.
void Paint(Faces& faces, const MeshPiece& piece, const Surroundings& around) {
    const Vec2 range = HeightRange(faces);
    Dice dice{piece.at + piece.on.value_or(Vec3{0}), static_cast<uint32_t>(piece.seed)};
    for (Face& face : faces) {
        const bool isTop = piece.top && Shapes::NormalOf(face.points).y > 0.6f;
        const float tone = 1 + piece.jitter * dice.Signed();
        for (size_t i = 0; i < face.points.size(); i++) {
            Color& color = face.colors[i];
            // 1 at the lowest point and 0 at the highest. With a shade of 0.4, the foot keeps 0.6
            // of its brightness and the middle 0.8. A flat piece counts as high, which avoids
            // dividing by a height of zero.
            const float lowness = range.y > range.x ? InverseLerp(range.y, range.x, face.points[i].y) : 0;
            if (piece.bottom) color = Lerp(color, around.Recolored(*piece.bottom), lowness);
            if (isTop) color = around.Recolored(*piece.top);
            color = (color * (tone * (1 - piece.shade * lowness))).WithAlpha(color.a);
        }
        face.glow = std::max(face.glow, piece.glow);
        face.shine = std::max(face.shine, piece.shine);
    }
    if (!piece.underside)
        std::erase_if(faces, [](const Face& face) { return Shapes::NormalOf(face.points).y < -0.5f; });
}

/// Replaces the faces with `count` copies; `placement` gives the matrix of each.
template <class Placement>
void Multiply(Faces& faces, int count, Placement placement) {
    Faces all;
    for (int i = 0; i < count; i++) {
        Faces copy = faces;
        Move(copy, placement(static_cast<float>(i)));
        std::ranges::move(copy, std::back_inserter(all));
    }
    faces = std::move(all);
}

// The steps work on each other's results: a scatter of 3, a repeat of 2, a ring of 4 and a mirror
// of "x" make 48 copies.
void Copy(Faces& faces, const MeshPiece& piece) {
    if (piece.scatter) {
        const MeshScatter& scatter = *piece.scatter;
        const Vec3 pivot = piece.on.value_or(piece.at);
        Dice dice{pivot, static_cast<uint32_t>(piece.seed)};
        Multiply(faces, scatter.count, [&](float) {
            const Vec3 place = pivot + dice.InCube() * scatter.area / 2.0f;
            const Quat turn = Euler(dice.InCube() * Vec3{scatter.tilt, 180, scatter.tilt});
            // The right-hand matrix acts first and brings the pivot to the origin, so that a copy
            // tilts and shrinks about its own foot and not about the middle of the recipe.
            return Compose(place, turn, Vec3{dice.Within(scatter.scale)}) * Compose(-pivot, noRotation, Vec3{1});
        });
    }
    Multiply(faces, piece.repeat.count,
             [&](float i) { return Compose(piece.repeat.step * i, Euler(piece.repeat.turn * i), Vec3{1}); });
    // Turns about the vertical through the origin, so a piece must stand away from it to form a
    // ring. A ring of 4 puts copies at 0, 90, 180 and 270 degrees.
    Multiply(faces, piece.ring, [&](float i) {
        return Compose(Vec3{0}, AngleAxis(360 * i / static_cast<float>(piece.ring), Axis::up), Vec3{1});
    });
    for (char axis : piece.mirror) {
        Multiply(faces, 2, [&](float i) {
            Mat4 flip{1};
            // 'x', 'y' and 'z' become 0, 1 and 2 on the diagonal. Copy 0 gets 1 there and stays as
            // it is, copy 1 gets -1 and is flipped.
            flip[axis - 'x'][axis - 'x'] = 1 - 2 * i;
            return flip;
        });
    }
}

Faces BuildAll(const std::vector<MeshPiece>& pieces, const Surroundings& around);

// Takes the surroundings by value, so that this piece's colour and its place among the holders
// reach its children but not its neighbours.
Faces Build(const MeshPiece& piece, Surroundings around) {
    piece.Check();
    around.color = piece.color.value_or(around.color);
    around.holders.insert(around.holders.begin(), &piece);
    if (around.holders.size() > deepestNesting) throw std::runtime_error("A mesh recipe is nested too deeply");

    Faces faces = BuildAll(piece.mesh ? piece.mesh->pieces : piece.pieces, around);
    for (Shapes::Polygon& points : piece.Shape()) {
        // Where a shape comes to a point, its quads have two corners in one place.
        const auto coincide = [](Vec3 a, Vec3 b) { return Distance(a, b) < 1e-5f; };
        // `unique` compares neighbours only, so the last point is checked against the first on its
        // own. A quad A, A, B, C becomes the triangle A, B, C.
        points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
        if (points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
        if (points.size() >= 3) faces.push_back({points, std::vector(points.size(), around.Recolored(around.color))});
    }
    // Bending comes first, while the height still runs along the piece's own upright. Painting
    // follows placing, as `top`, shade and underside go by how the piece finally stands.
    Bend(faces, piece);
    Place(faces, piece);
    Paint(faces, piece, around);
    Copy(faces, piece);
    return faces;
}

Faces BuildAll(const std::vector<MeshPiece>& pieces, const Surroundings& around) {
    Faces all;
    for (const MeshPiece& piece : pieces) std::ranges::move(Build(piece, around), std::back_inserter(all));
    return all;
}

}  // namespace

MeshGeometry BuildRecipe(const std::vector<MeshPiece>& pieces) {
    MeshGeometry geometry;
    for (const Face& face : BuildAll(pieces, {})) {
        const Vec3 normal = Shapes::NormalOf(face.points);
        // A face without area has no direction to be lit from, so it adds neither vertices nor
        // indices.
        if (normal == Vec3{0}) continue;
        const auto first = static_cast<uint32_t>(geometry.vertices.size());
        for (uint32_t i = 0; i < face.points.size(); i++) {
            geometry.vertices.push_back({face.points[i], normal, face.colors[i], face.glow, face.shine});
            // A fan from the first corner: corners 0 to 3 give the triangles 0, 1, 2 and 0, 2, 3.
            // Vertices are not shared between faces, as each face has its own normal.
            if (i >= 2) geometry.indices.insert(geometry.indices.end(), {first, first + i - 1, first + i});
        }
    }
    return geometry;
}

}  // namespace Velmora
