// One texture with every picture that the world's quads show, so that all that is see-through draws in one call.
#pragma once

#include <vector>

#include "base/object.h"
#include "engine/render/gl.h"
#include "engine/render/quad_shape.h"

namespace Velmora {

class Sprite;

class QuadAtlas {
public:
    QuadAtlas();

    /// Texture coordinates; `min` is the picture's top left.
    Rect AreaOf(QuadShape shape) const;
    Rect AreaOf(Sprite& sprite);
    /// A point that is plain white.
    Vec2 White() const { return AreaOf(QuadShape::Square).Center(); }
    void Bind(int unit);

private:
    struct Entry {
        Ref<Sprite> sprite;
        Rect area;
    };

    Rect Store(int cell, Vec2Int size, const std::vector<uint8_t>& pixels);

    Gl::Texture texture;
    std::vector<Rect> shapes;
    /// When all cells are taken, the oldest sprite gives way.
    std::vector<Entry> sprites;
    size_t nextSprite = 0;
};

}  // namespace Velmora
