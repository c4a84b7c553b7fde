// The one texture that the interface is drawn from: letters, sprites and the corners of boxes, each made on first use
// at the size it is shown at. This is the bookkeeping; the renderer uploads what is new.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/assets/sprite.h"

namespace Velmora {

class Atlas {
public:
    struct Region {
        /// In texels, top row first. A clear texel lies all around it.
        Rect texels;
        /// For a letter, from the pen to the top left corner.
        Vec2 bearing{0};
    };
    struct Upload {
        Vec2Int corner;
        Bitmap bitmap;
    };

    /// The renderer takes these.
    std::vector<Upload> uploads;

    explicit Atlas(int side) : side(side) {}

    int Side() const { return side; }
    /// Something did not fit, and was given an empty region.
    bool HasOverflowed() const { return hasOverflowed; }

    /// Sizes are pixels, and are told apart to a quarter of one.
    const Region& Glyph(char32_t character, bool bold, float size, float outline);
    const Region& Picture(const Sprite& sprite, int longerSide);
    /// From now on a new picture is only noted, and given an empty region, until `MakeGathered`.
    void GatherPictures() { isGathering = true; }
    /// Makes the pictures noted side by side, as a screen full of new ones would otherwise take as long as all of them
    /// together, and says whether there were any.
    bool MakeGathered();
    /// The top left corner of a box whose sides lie `CornerPadding` in. With a thickness, only its rim.
    const Region& Corner(float radius, float blur, float thickness);
    static float CornerPadding(float blur) { return std::ceil(blur / 2) + 1; }
    /// How far inside its sides a corner reaches.
    static float CornerReach(float radius, float blur, float thickness) {
        return std::ceil(std::max(radius, thickness + blur / 2)) + 1;
    }

private:
    struct Shelf {
        int top, height, used;
    };

    Region Insert(const Bitmap& bitmap);

    int side;
    bool hasOverflowed = false;
    bool isGathering = false;
    std::vector<std::pair<const Sprite*, int>> gathered;
    std::vector<Shelf> shelves;
    std::map<std::tuple<char32_t, bool, int, int>, Region> glyphs;
    std::map<std::pair<const Sprite*, int>, Region> pictures;
    std::map<std::tuple<int, int, int>, Region> corners;
};

}  // namespace Velmora
