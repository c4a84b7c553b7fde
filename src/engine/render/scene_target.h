// The buffers that the world is drawn into, and the way their edges are smoothed. A graphics card multisamples almost
// for free. A software rasteriser takes twice as long when it does, so there a filter blends along the edges
// afterwards.
#pragma once

#include <optional>

#include "engine/render/gl.h"

namespace Velmora {

class SceneTarget {
public:
    explicit SceneTarget(Vec2Int size);

    void Bind() const { target.Bind(size); }
    /// Puts the smoothed picture into `finished`, which is left bound.
    void Resolve(const Gl::PictureTarget& finished, DrawStats& stats) const;

private:
    struct EdgeFilter {
        explicit EdgeFilter(Vec2Int size);

        Gl::Texture color;
        Gl::Program program;
        Gl::VertexArray noAttributes;
    };

    Vec2Int size;
    /// One of these two holds the colours.
    std::optional<Gl::Renderbuffer> sampledColor;
    std::optional<EdgeFilter> filter;
    std::optional<Gl::Renderbuffer> depth;
    Gl::Framebuffer target;
};

}  // namespace Velmora
