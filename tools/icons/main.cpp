// velmora-icons draws the game's icon at the sizes that desktops look for, into the folders of an icon theme:
// FOLDER/NxN/apps/NAME.png. Below a size of its own the small drawing is used, which is drawn on the pixel grid, as the
// large one blurs into a smudge there.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "engine/assets/sprite.h"
#include "engine/platform/file_system.h"
#include "engine/platform/picture.h"

namespace Velmora {
namespace {

const int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

Sprite ReadDrawing(const std::string& path) {
    Sprite sprite;
    sprite.assetName = path;
    sprite.text = NativeFileSystem().Read(path);
    sprite.OnLoaded();
    return sprite;
}

/// PNG keeps colour apart from coverage, where the rasteriser gives it multiplied.
Picture ToPicture(const Bitmap& bitmap) {
    Picture picture{bitmap.size, bitmap.pixels};
    for (size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) {
        const int alpha = picture.pixels[pixel + 3];
        for (size_t channel = 0; channel < 3 && alpha > 0; ++channel)
            picture.pixels[pixel + channel] =
                static_cast<uint8_t>(std::min(255, (picture.pixels[pixel + channel] * 255 + alpha / 2) / alpha));
    }
    return picture;
}

}  // namespace
}  // namespace Velmora

int main(int argc, char** argv) {
    using namespace Velmora;
    std::string large, small, folder, name;
    int smallUpTo = 16;
    CLI::App line("Draws the icon at every size that desktops look for.", "velmora-icons");
    line.add_option("large", large, "The drawing for most sizes")->required();
    line.add_option("small", small, "The drawing for the smallest sizes")->required();
    line.add_option("folder", folder, "The icon theme's folder, such as share/icons/hicolor")->required();
    line.add_option("--name", name, "The icon's name")->required();
    line.add_option("--small-up-to", smallUpTo, "The largest size drawn from the small drawing");
    CLI11_PARSE(line, argc, argv);

    try {
        const Sprite largeDrawing = ReadDrawing(large), smallDrawing = ReadDrawing(small);
        for (int size : sizes) {
            const std::string sizeFolder = fmt::format("{}/{}x{}/apps", folder, size, size);
            NativeFileSystem().CreateFolder(sizeFolder);
            const Sprite& drawing = size <= smallUpTo ? smallDrawing : largeDrawing;
            ToPicture(drawing.Rasterize(size)).SavePng(sizeFolder + "/" + name + ".png");
        }
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "velmora-icons: {}\n", failure.what());
        return 1;
    }
}
