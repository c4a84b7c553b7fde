/*
 * Takes the size of an SVG drawing from its text and turns the drawing into premultiplied pixels,
 * whole or in bands of rows. Loading comes first, since the scale of a band is worked out from the
 * size and origin found then. Both ways of drawing end in the same call to SDL_image; a band
 * merely hands it a copy of the text with a narrower box. Bands drawn for one longer side share a
 * width and can be stacked into the whole picture.
 */
#include "engine/assets/sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <regex>

namespace Velmora {

void Sprite::OnLoaded() {
    const size_t root = text.find("<svg");
    const std::string tag = root == std::string::npos ? "" : text.substr(root, text.find('>', root) - root);
    // Points at the attribute, or at the closing zero of `tag` when it is missing, so that sscanf
    // then reads nothing.
    const auto from = [&tag](const char* name) { return tag.c_str() + std::min(tag.find(name), tag.size()); };
    const bool hasBox = std::sscanf(from("viewBox="), "viewBox=%*c%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &origin.x, &origin.y,
                                    &size.x, &size.y) == 4;
    // A broken viewBox may have filled part of the origin before the scan failed.
    if (!hasBox) origin = Vec2{0};
    // The leading space keeps "stroke-width=" from being taken for the width.
    const bool hasSize = hasBox || (std::sscanf(from(" width="), " width=%*c%f", &size.x) == 1 &&
                                    std::sscanf(from(" height="), " height=%*c%f", &size.y) == 1);
    // Written as a negation so that NaN is refused too.
    if (!hasSize || !(size.x > 0 && size.y > 0)) throw std::runtime_error("expected an <svg> element with a viewBox");
}

Bitmap Sprite::Rasterize(int longerSide) const { return RasterizeText(text, Vec2Int{longerSide}); }

Vec2Int Sprite::BandedSize(int longerSide) const {
    const float scale = static_cast<float>(longerSide) / std::max(size.x, size.y);
    // The 0.01 keeps a rounding error from adding a pixel: 100.00001 becomes 100, not 101. A very
    // thin picture still gets one pixel.
    return glm::max(Vec2Int(glm::ceil(size * scale - 0.01f)), 1);
}

Bitmap Sprite::RasterizeBand(int longerSide, int firstRow, int rows) const {
    // The same drawing with its box narrowed to the band, at the same scale as the whole.
    const float scale = static_cast<float>(longerSide) / std::max(size.x, size.y);
    // Rows are turned back into drawing units. For a 24 by 12 drawing at 96 pixels the scale is 4,
    // so 8 rows from row 16 cover 2 units from 4 below the origin.
    const Vec2 corner{origin.x, origin.y + static_cast<float>(firstRow) / scale};
    const Vec2 extent{size.x, static_cast<float>(rows) / scale};
    const size_t root = text.find("<svg");
    const size_t end = text.find('>', root);
    if (root == std::string::npos || end == std::string::npos)
        throw std::runtime_error(fmt::format("Sprite {} has no <svg> element", assetName));
    std::string tag = text.substr(root + 4, end - root - 4);
    static const std::regex box{R"(\s(width|height|viewBox)\s*=\s*("[^"]*"|'[^']*'))"};
    // The old attributes must go, as an element may not have the same attribute twice.
    tag = std::regex_replace(tag, box, "");
    const std::string band = fmt::format(
        "{}<svg width=\"{:.5f}\" height=\"{:.5f}\" viewBox=\"{:.5f} {:.5f} {:.5f} {:.5f}\"{}{}", text.substr(0, root),
        extent.x, extent.y, corner.x, corner.y, extent.x, extent.y, tag, text.substr(end));
    Bitmap bitmap = RasterizeText(band, {BandedSize(longerSide).x, rows});
    bitmap.size.y = rows;
    // Rows the surface lacks are added as transparent ones, so each band has exactly `rows` rows
    // and the next one lands in its place.
    bitmap.pixels.resize(size_t{4} * bitmap.size.x * rows);
    return bitmap;
}

// Bands must come in order from the top. What they do not cover stays transparent, and what
// exceeds `size` is cut off.
Bitmap Sprite::JoinBands(Vec2Int size, const std::vector<Bitmap>& bands) {
    Bitmap whole{size, std::vector<uint8_t>(size_t{4} * size.x * size.y)};
    int row = 0;
    for (const Bitmap& band : bands) {
        const int width = std::min(band.size.x, size.x);
        for (int y = 0; y < band.size.y && row < size.y; ++y, ++row)
            std::copy_n(&band.pixels[size_t{4} * y * band.size.x], 4 * width, &whole.pixels[size_t{4} * row * size.x]);
    }
    return whole;
}

Bitmap Sprite::RasterizeText(const std::string& drawing, Vec2Int pixels) const {
    SDL_RWops* source = SDL_RWFromConstMem(drawing.data(), static_cast<int>(drawing.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        source ? IMG_LoadSizedSVG_RW(source, pixels.x, pixels.y) : nullptr, SDL_FreeSurface);
    // The loader leaves the stream open, and the surface has its own pixels by now.
    if (source) SDL_RWclose(source);
    if (!surface) throw std::runtime_error(fmt::format("Sprite {} cannot be drawn: {}", assetName, SDL_GetError()));

    // Rounding can leave the surface with a spare, empty column or row.
    Bitmap bitmap{glm::min(Vec2Int{surface->w, surface->h}, pixels), {}};
    bitmap.pixels.reserve(size_t{4} * bitmap.size.x * bitmap.size.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
        // Rows are stepped by the pitch, which may be larger than the width times 4.
        const uint8_t* pixel = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < bitmap.size.x; ++x, pixel += 4) {
            for (int channel = 0; channel < 3; ++channel)
                bitmap.pixels.push_back((pixel[channel] * pixel[3] + 127) / 255);
            bitmap.pixels.push_back(pixel[3]);
        }
    }
    return bitmap;
}

}  // namespace Velmora
