/*
 * Keeps a window's place as a small JSON object and fits it into an area of the desktop. `Read`
 * turns whatever goes wrong into no place, while `Write` lets failures through to its caller.
 */
#include "engine/platform/window_place.h"

#include <nlohmann/json.hpp>

#include "engine/platform/replace_file.h"

namespace Velmora {

std::optional<WindowPlace> WindowPlace::Read(FileSystem& files, const std::string& path) {
    try {
        if (!files.FileExists(path)) return std::nullopt;
        const auto stored = nlohmann::json::parse(files.Read(path));
        WindowPlace place;
        place.size = {stored.at("width").get<int>(), stored.at("height").get<int>()};
        // An x without a y throws, and the whole file then counts as damaged.
        if (stored.contains("x")) place.corner = Vec2Int{stored.at("x").get<int>(), stored.at("y").get<int>()};
        place.isFullScreen = stored.value("fullScreen", false);
        if (place.size.x <= 0 || place.size.y <= 0) throw std::runtime_error("It holds no size.");
        return place;
    } catch (const std::exception&) {
        // Not logged: the window opens while the content loads on another thread, which may be logging.
        return std::nullopt;
    }
}

void WindowPlace::Write(FileSystem& files, const std::string& path) const {
    nlohmann::json stored{{"width", size.x}, {"height", size.y}, {"fullScreen", isFullScreen}};
    if (corner) stored.update({{"x", corner->x}, {"y", corner->y}});
    // The temporary file lies beside the real one, and so on the same volume, as `ReplaceFile`
    // requires.
    ReplaceFile(files, path, stored.dump(), path + ".tmp");
}

WindowPlace WindowPlace::Within(Vec2Int areaCorner, Vec2Int areaSize, Vec2Int smallest) const {
    WindowPlace inside = *this;
    inside.size = glm::max(glm::min(size, areaSize), smallest);
    // A window 500 wide at x = 1700 on a screen of 1920 moves to 1420. The area's corner is
    // applied last, so a window larger than the area still shows its top left.
    if (corner) inside.corner = glm::max(glm::min(*corner, areaCorner + areaSize - inside.size), areaCorner);
    return inside;
}

}  // namespace Velmora
