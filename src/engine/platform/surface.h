// Somewhere to draw the running engine's picture. One exists at a time; engines that share content may share it.
// Constructors throw `GraphicsError`, with one line fit to show, when there is no display or no OpenGL ES 3.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/picture.h"
#include "engine/render/draw_stats.h"

struct SDL_Window;

namespace Velmora {

class FrameRenderer;

struct GraphicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Surface {
public:
    virtual ~Surface();

    /// Draws the world and the interface at `Screen::Size()`, and returns when the picture is finished.
    DrawStats Draw();
    /// The picture drawn last.
    Picture Capture() const;
    /// Draws, and writes the picture as a PNG.
    void SaveScreenshot(const std::string& path);

protected:
    /// `driver` names a video driver; null takes the desktop's. A desktop ID names the program to the desktop.
    explicit Surface(const char* driver, const std::string& desktopId = {});
    /// Without a corner the window is centred.
    void Open(const std::string& title, Vec2Int size, uint32_t flags, std::optional<Vec2Int> corner = {});

    SDL_Window* window = nullptr;
    std::unique_ptr<FrameRenderer> renderer;

private:
    void* context = nullptr;
};

/// Needs no display.
class OffscreenSurface final : public Surface {
public:
    OffscreenSurface();
};

}  // namespace Velmora
