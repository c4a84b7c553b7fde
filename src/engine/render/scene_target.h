// The buffers that the world is drawn into, and the pass that turns them into the finished picture: it smooths the
// edges and darkens the corners. A graphics card multisamples almost for free. A software rasteriser takes twice as
// long when it does, so there the pass blends along the edges instead.
//
// The corners are darkened here, once a pixel, rather than by every draw of the world: a software rasteriser shades
// many pixels more than once. Darkening multiplies and blending adds, so the two can come in either order. What the
// world leaves uncovered, where the clear shows, stays as it is: the alpha of the picture tells how much the world
// covers. And light brighter than white stays brighter until it has been darkened, as when each draw darkened its
// own: the buffers keep only a share of every colour, and this pass gives back the rest.
#pragma once

#include <optional>

#include "engine/render/gl.h"

namespace Velmora {

class SceneTarget {
public:
    /// The share of each colour that the buffers keep: what the world draws into them must be scaled by it.
    static constexpr float keptShare = 0.8f;

    explicit SceneTarget(Vec2Int size);

    void Bind() const { target.Bind(size); }
    /// Puts the finished picture into `finished`, which is left bound, darkened towards the corners by `vignette`: its
    /// colour, and how far to go towards it.
    void Resolve(const Gl::PictureTarget& finished, Vec4 vignette, DrawStats& stats) const;

private:
    /// The colours, or on a graphics card the colours that the samples resolve to.
    struct Finishing {
        Finishing(Vec2Int size, bool smoothsEdges);

        Gl::Texture color;
        Gl::Program program;
        Gl::VertexArray noAttributes;
    };

    Vec2Int size;
    Finishing finishing;
    /// On a graphics card: the samples, and where they are resolved into `finishing.color`.
    std::optional<Gl::Renderbuffer> sampledColor;
    std::optional<Gl::Framebuffer> resolved;
    std::optional<Gl::Renderbuffer> depth;
    Gl::Framebuffer target;
};

}  // namespace Velmora
