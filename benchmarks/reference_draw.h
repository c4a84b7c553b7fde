// The yardstick for drawing: 40,000 lit triangles in one instanced draw, with a shadow map and nothing else. It needs a
// surface's context for as long as it lives.
#pragma once

#include "engine/render/gl.h"

namespace Velmora {

class ReferenceDraw {
public:
    explicit ReferenceDraw(Vec2Int size);

    /// Returns when the picture is finished.
    DrawStats Draw();

private:
    Vec2Int size;
    Gl::Program caster, lit;
    Gl::VertexArray layout;
    Gl::Buffer vertices, places;
    Gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    Gl::Texture shadowDepths;
    Gl::Renderbuffer color, depth;
    Gl::Framebuffer shadowTarget, target;
};

}  // namespace Velmora
