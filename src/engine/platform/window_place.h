// Where the window was, how large and whether it filled the screen, kept in a small file of its own in the data folder
// so that the next launch opens it the same way. It is no part of the save: losing it costs only the window's place.
#pragma once

#include <optional>
#include <string>

#include "base/math.h"
#include "engine/platform/file_system.h"

namespace Velmora {

struct WindowPlace {
    /// The window's own size, also while it fills the screen, in desktop units.
    Vec2Int size{0};
    /// The top left on the desktop; none leaves the choice to the desktop.
    std::optional<Vec2Int> corner;
    bool isFullScreen = false;

    /// None when the file is missing or damaged, or holds a size that no window has.
    static std::optional<WindowPlace> Read(FileSystem& files, const std::string& path);
    /// Throws `FileError`.
    void Write(FileSystem& files, const std::string& path) const;

    /// The same window brought inside an area of the desktop: shrunk to fit, though never below the smallest size, and
    /// then moved in.
    WindowPlace Within(Vec2Int areaCorner, Vec2Int areaSize, Vec2Int smallest) const;
};

}  // namespace Velmora
