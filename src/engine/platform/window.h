// The game's resizable portrait window. A window of another shape than 9:16 to 9:21 shows the picture centred. F11
// fills the screen or leaves it. Given a file, the window keeps its size, place and full screen there when it closes,
// and opens as it was left.
//
//     Window window{{.title = "Velmora", .desktopId = "org.example.Game", .placeFile = dataFolder + "/Window.json"}};
//     while (window.PumpEvents()) { engine.RunFrame(seconds); window.Present(); }
#pragma once

#include <memory>
#include <optional>

#include "base/object.h"
#include "engine/platform/surface.h"
#include "engine/platform/window_place.h"

namespace Velmora {

class Precompiler;

struct WindowSettings {
    std::string title;
    /// The name of the desktop entry and of the icon, by which docks and task bars know the window. The icon is found
    /// where it is installed beside the program.
    std::string desktopId;
    /// Opens it so, centred. Without a size it opens as it was left, brought inside the screen, or else as large as
    /// fits the desktop comfortably.
    std::optional<Vec2Int> size;
    /// Where it keeps its size and place; none keeps nothing.
    std::string placeFile;
};

class Window final : public Surface {
public:
    explicit Window(WindowSettings settings);
    ~Window() override;

    /// The size of the picture in pixels.
    Vec2Int PictureSize() const;
    /// Hands the picture's size, fingers, keys, text, the wheel and focus to the running engine. False once the window
    /// was closed or the program was asked to end (SIGINT, SIGTERM).
    bool PumpEvents();
    /// Draws and shows the picture, unless the window is minimised. It does not wait for the display: the host paces.
    DrawStats Present();

private:
    /// What to keep of the window now. While it fills the screen, the size and place are those from before.
    WindowPlace CurrentPlace() const;
    void ToggleFullScreen();

    std::string placeFile;
    /// Where the window was before it filled the screen.
    WindowPlace windowed;
    /// The renderer's own warm-up waits for each of its steps, and then finds it compiled.
    std::unique_ptr<Precompiler> precompiler;
    /// Ends the subscription to the clipboard with the window. It is made by the first `PumpEvents`, as the window
    /// opens while the content is read on another thread, and objects may be made on only one thread at a time.
    std::optional<Object> listener;
};

/// The part of a window that the picture takes, in pixels.
struct PictureArea {
    Vec2Int corner{0};
    Vec2Int size{0};

    static PictureArea Within(Vec2Int windowSize);
};

}  // namespace Velmora
