// One line of a model recipe: a shape, how it is bent and painted, where it goes and how often.
// content/models/README.md describes the fields.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/shapes.h"

namespace Velmora {

struct MeshScatter {
    int count = 1;
    Vec3 area{0};
    Vec2 scale{0.7f, 1.2f};
    float tilt = 0;

    void Describe(Fields& fields);
};

struct MeshPiece {
    struct Recolor {
        Color from, to;

        void Describe(Fields& fields);
    };
    struct Repetition {
        int count = 1;
        Vec3 step{0};
        Vec3 turn{0};

        void Describe(Fields& fields);
    };

    // Exactly one of these.
    std::optional<Vec3> box, wedge, rock, sphere, dome;
    std::optional<Vec2> cylinder, cone, crystal, torus, plane;
    std::vector<Vec2> lathe, extrude;
    std::vector<Vec3> tube;
    std::vector<MeshPiece> pieces;
    Ref<Mesh> mesh;

    float bevel = 0;
    std::optional<int> sides;
    float arc = 360;
    float depth = 0.1f;
    Vec2 radius{0.05f};
    int seed = 0;

    Vec2 taper{1};
    Vec2 lean{0};
    Vec3 noise{0};
    Vec3 scale{1};
    Vec3 rot{0};
    Vec3 at{0};
    std::optional<Vec3> on;

    std::optional<Color> color, top, bottom;
    std::vector<Recolor> recolor;
    float shade = 0;
    float jitter = 0;
    float glow = 0;
    float shine = 0;
    bool underside = true;

    Repetition repeat;
    int ring = 1;
    std::optional<MeshScatter> scatter;
    std::string mirror;

    void Describe(Fields& fields);
    /// Throws for a piece that makes no sense.
    void Check() const;
    /// The bare solid; empty for a group or an included mesh.
    Shapes::Solid Shape() const;
};

/// Flat-shaded triangles. Throws for a mistake in the recipe.
MeshGeometry BuildRecipe(const std::vector<MeshPiece>& pieces);

}  // namespace Velmora
