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

    /// A large picture is drawn in bands of rows side by side, and the bands are put together with `JoinBands`. The
    /// pixels of the whole picture with that longer side:
    Vec2Int BandedSize(int longerSide) const;
    /// `rows` rows of it from `firstRow` on.
    Bitmap RasterizeBand(int longerSide, int firstRow, int rows) const;
    static Bitmap JoinBands(Vec2Int size, const std::vector<Bitmap>& bands);

private:
    Bitmap RasterizeText(const std::string& drawing, Vec2Int pixels) const;

    Vec2 size{1};
    /// The corner of the drawing's box, in its own units.
    Vec2 origin{0};
};

}  // namespace Velmora
