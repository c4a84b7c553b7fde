#include "engine/platform/surface.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>

#include "engine/render/frame_renderer.h"

namespace Velmora {

Surface::Surface(const char* driver, const std::string& desktopId) {
    // SDL reads these once, as the video starts, and a player's own setting comes first.
    if (!desktopId.empty())
        for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
            setenv(name, desktopId.c_str(), /*overwrite=*/0);
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    // Wayland cannot work without this folder, and complains aloud when it is tried.
    if (!driver && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Only a window reads the event into which these signals would be turned.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
    // A script's background job starts with SIGINT ignored, and SDL would leave it so.
    if (!driver) std::signal(SIGINT, SIG_DFL);
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasStarted) throw GraphicsError(fmt::format("There is no display to draw on: {}", SDL_GetError()));
}

Surface::~Surface() {
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Surface::Open(const std::string& title, Vec2Int size, uint32_t flags, std::optional<Vec2Int> corner) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Vec2Int place = corner.value_or(Vec2Int{static_cast<int>(SDL_WINDOWPOS_CENTERED)});
    window = SDL_CreateWindow(title.c_str(), place.x, place.y, size.x, size.y, flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) throw GraphicsError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
    renderer = std::make_unique<FrameRenderer>();
}

DrawStats Surface::Draw() {
    const DrawStats stats = renderer->Draw();
    glFinish();
    return stats;
}

Picture Surface::Capture() const { return renderer->Capture(); }

void Surface::SaveScreenshot(const std::string& path) {
    Draw();
    Capture().SavePng(path);
}

OffscreenSurface::OffscreenSurface() : Surface("offscreen") { Open("", {16, 16}, SDL_WINDOW_HIDDEN); }

}  // namespace Velmora
