/*
 * Reads single colours from the RGBA bytes of a picture and writes the whole of it as a PNG.
 */
#include "engine/platform/picture.h"

#include <SDL_image.h>

namespace Velmora {

Color Picture::At(Vec2Int point) const {
    // In a picture 10 wide, the point (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t first = (static_cast<size_t>(point.y) * size.x + point.x) * 4;
    const auto channel = [&](size_t index) { return static_cast<float>(pixels.at(first + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::SavePng(const std::string& path) const {
    // The surface borrows the pixels without copying or freeing them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), size.x, size.y, 32, size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
}

}  // namespace Velmora
