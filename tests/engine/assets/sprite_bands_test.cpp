#include <gmock/gmock.h>

#include "engine/assets/sprite.h"

namespace Velmora {
namespace {

/// A drawing whose box does not start at nought, with a gradient and edges that cross every band, as the loading
/// screen's are.
constexpr const char* drawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width='300' height="200"
    viewBox="-20 10 300 200"><defs><radialGradient id="g" cx="130" cy="110" r="140" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#FFD98A"/><stop offset="1" stop-color="#C88CFF" stop-opacity="0.2"/>
    </radialGradient></defs><circle cx="130" cy="110" r="95" fill="url(#g)"/>
    <path d="M-20 10L280 210L-20 150Z" fill="#3060A0" opacity="0.8"/></svg>)svg";

/// How far, in whole pixels of one channel, the rows of two pictures of one size differ at most: half a pixel would be
/// an edge moved by half a pixel, a missing row or a misplaced band far more.
float LargestRowDifference(const Bitmap& a, const Bitmap& b) {
    float largest = 0;
    for (int y = 0; y < a.size.y; ++y)
        for (int channel = 0; channel < 4; ++channel) {
            int difference = 0;
            for (int x = 0; x < a.size.x; ++x) {
                const size_t at = size_t{4} * (y * a.size.x + x) + channel;
                difference += a.pixels[at] - b.pixels[at];
            }
            largest = std::max(largest, std::abs(difference) / 255.0f);
        }
    return largest;
}

TEST(SpriteBands, PutTogetherTheyAreTheWholePicture) {
    Sprite sprite;
    sprite.text = drawing;
    sprite.OnLoaded();
    for (const int longerSide : {450, 601}) {
        const Bitmap whole = sprite.Rasterize(longerSide);
        const Vec2Int size = sprite.BandedSize(longerSide);
        ASSERT_EQ(whole.size, size) << longerSide;
        for (const int count : {2, 7}) {
            std::vector<Bitmap> bands;
            for (int band = 0; band < count; ++band) {
                const int first = size.y * band / count, next = size.y * (band + 1) / count;
                bands.push_back(sprite.RasterizeBand(longerSide, first, next - first));
            }
            const Bitmap joined = Sprite::JoinBands(size, bands);
            ASSERT_EQ(joined.pixels.size(), whole.pixels.size());
            // The whole picture's long edges drift by a little as they are stepped down the rows, and a band's start
            // afresh, so the two differ by a fraction of a pixel on an edge, never by a row.
            EXPECT_LT(LargestRowDifference(joined, whole), 0.5f) << longerSide << " px in " << count << " bands";
        }
    }
}

}  // namespace
}  // namespace Velmora
