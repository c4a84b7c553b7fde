// What one picture shows. Renderers add to it, and it keeps only what the camera or the shadow map can see.
#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quad_shape.h"

namespace Velmora {

class Camera;
class Sprite;

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

struct Look {
    Color color;
    Color emission = Color::Black();
    BlendMode blend = BlendMode::Opaque;
    bool unlit = false;
    bool onTop = false;
    bool castShadows = false;
    bool receiveShadows = false;
    /// Multiplies the alpha. A solid thing that is faded still casts its shadow.
    float fade = 1;
};

/// The space that a matrix maps into the clip cube.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);
    /// Anywhere on their way, when they are moved by `sweep`.
    bool Touches(const Bounds& bounds, Vec3 sweep = Vec3{0}) const;

private:
    std::array<Vec4, 6> planes;
};

class DrawList {
public:
    /// In this order, so that each pass draws one unbroken run. One whose shadow the still layer of the shadow map
    /// keeps is only seen, after those that cast theirs anew and before what casts none.
    enum class Passes { ShadowOnly, Both, SeenWithShadowKept, ColorOnly };
    static constexpr size_t passesCount = 4;

    struct Item {
        /// Null for a quad, which spans -0.5 to 0.5 in x and y.
        Mesh* mesh = nullptr;
        Mat4 matrix;
        Look look;
        Passes passes = Passes::ColorOnly;
        float depth = 0;
        Sprite* sprite = nullptr;
        QuadShape shape = QuadShape::Soft;
        /// Settles which of two at one depth is in front.
        size_t order = 0;
        /// What draws it says that it has stood still for a while.
        bool standsStill = false;
    };

    std::vector<Item> opaque;
    std::vector<Item> blended;
    /// Solid meshes drawn see-through, which are shaded and shadowed as solid ones but show only their nearest
    /// surface: a faded building reads as one pane, not as the insides and far walls of its pieces.
    std::vector<Item> faded;
    Vec3 eye{0};
    Quat eyeRotation = noRotation;

    /// Empties the list for a new picture.
    void Begin(const Camera& camera, const Mat4& worldToShadow);
    void AddMesh(Mesh& mesh, const Mat4& matrix, const Look& look, bool standsStill = false);
    void AddQuad(Sprite* sprite, QuadShape shape, const Mat4& matrix, const Look& look);
    /// The (x, z) on the ground that the shadow map covers, which is all that is seen and a little more.
    Rect ShadowedGround() const { return shadowedGround; }
    /// What is solid goes near to far, so that hidden pixels are never shaded, and so does what is faded. What is
    /// see-through goes far to near, with what is drawn on top last.
    void Sort();
    /// Whether what fills `bounds` can cast a shadow onto what is seen.
    bool CanShadeWhatIsSeen(const Bounds& bounds) const;

private:
    float DepthOf(Vec3 point) const { return glm::dot(point - eye, eyeRotation * Axis::forward); }

    /// The way that light goes while it falls by one unit.
    Vec3 lightFall{0, -1, 0};
    Frustum view{Mat4{1}};
    Frustum shadow{Mat4{1}};
    Rect shadowedGround;
};

}  // namespace Velmora
