#include "engine/assets/sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdio>

namespace Velmora {

void Sprite::OnLoaded() {
    const size_t root = text.find("<svg");
    const std::string tag = root == std::string::npos ? "" : text.substr(root, text.find('>', root) - root);
    const auto from = [&tag](const char* name) { return tag.c_str() + std::min(tag.find(name), tag.size()); };
    const bool hasSize =
        std::sscanf(from("viewBox="), "viewBox=%*c%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &size.x, &size.y) == 2 ||
        (std::sscanf(from(" width="), " width=%*c%f", &size.x) == 1 &&
         std::sscanf(from(" height="), " height=%*c%f", &size.y) == 1);
    if (!hasSize || !(size.x > 0 && size.y > 0)) throw std::runtime_error("expected an <svg> element with a viewBox");
}

Bitmap Sprite::Rasterize(int longerSide) const {
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        source ? IMG_LoadSizedSVG_RW(source, longerSide, longerSide) : nullptr, SDL_FreeSurface);
    if (source) SDL_RWclose(source);
    if (!surface) throw std::runtime_error(fmt::format("Sprite {} cannot be drawn: {}", assetName, SDL_GetError()));

    // Rounding can leave the surface with a spare, empty column or row.
    Bitmap bitmap{glm::min(Vec2Int{surface->w, surface->h}, longerSide), {}};
    bitmap.pixels.reserve(size_t{4} * bitmap.size.x * bitmap.size.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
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
