// One texture with every picture that the world's quads show, so that all that is see-through draws in one call.
#pragma once

#include <future>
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
    /// Makes the pictures of those sprites that have none side by side, as the first picture of a floor asks for many.
    void Prepare(const std::vector<Sprite*>& wanted);
    /// A point that is plain white.
    Vec2 White() const { return AreaOf(QuadShape::Square).Center(); }
    void Bind(int unit);

private:
    struct Entry {
        Ref<Sprite> sprite;
        Rect area;
    };

    Rect AreaOf(int cell, Vec2Int size) const;
    /// A cell's levels of detail, largest first.
    void Upload(int cell, const std::vector<std::vector<uint8_t>>& levelsOfCell);

    Gl::Texture texture;
    /// Until the texture is first bound.
    std::future<std::vector<std::vector<std::vector<uint8_t>>>> drawingShapes;
    /// When all cells are taken, the oldest sprite gives way.
    std::vector<Entry> sprites;
    size_t nextSprite = 0;
};

}  // namespace Velmora
