// A picture written as SVG. It has no pixels of its own: whoever draws it rasterises it near the size it is shown at.
#pragma once

#include <cstdint>
#include <vector>

#include "base/math.h"
#include "engine/assets/asset.h"

namespace Velmora {

/// RGBA bytes with premultiplied alpha, top row first.
struct Bitmap {
    Vec2Int size{0};
    std::vector<uint8_t> pixels;
};

class Sprite final : public FileAsset {
public:
    /// Throws for a file that gives no size.
    void OnLoaded() override;

    /// In the drawing's own units.
    Vec2 Size() const { return size; }
    /// Keeps the aspect, with the longer side that many pixels. Throws when the drawing cannot be read.
    Bitmap Rasterize(int longerSide) const;

private:
    Vec2 size{1};
};

}  // namespace Velmora
