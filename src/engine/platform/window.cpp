/*
 * Opens the desktop window, turns its events into the engine's input and shows the rendered
 * picture in it. The constructor settles the window's place before opening it, then creates the
 * precompiler, whose progress opens the renderer's two gates. In each frame `PumpEvents` comes
 * first, since it sets the screen size, and `Present` then draws and swaps. Input and drawing both
 * take the picture's position from `PictureArea::Within`, so that a press lands on what is drawn
 * under it. `windowed` carries the last size outside full screen through to the saved file.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/platform/file_system.h"
#include "engine/platform/precompiler.h"
#include "engine/platform/program_folder.h"
#include "engine/render/frame_renderer.h"

namespace Velmora {
namespace {

// In desktop units. It limits both a restored place and the player's own resizing.
const Vec2Int smallestWindow{180, 320};

/// A saved place on a screen that is gone is centred on the first.
WindowPlace OnAScreen(const WindowPlace& place) {
    SDL_Rect area{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &area);
    // The window belongs to the screen that holds its middle, so one that hangs partly over an
    // edge keeps its screen.
    const Vec2Int middle = place.corner.value_or(Vec2Int{0}) + place.size / 2;
    bool isOnAScreen = false;
    for (int display = 0; place.corner && !isOnAScreen && display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        // The right and bottom edges are excluded, so a point on the border of two adjoining
        // screens counts for one of them only.
        isOnAScreen = SDL_GetDisplayUsableBounds(display, &bounds) == 0 && middle.x >= bounds.x &&
                      middle.y >= bounds.y && middle.x < bounds.x + bounds.w && middle.y < bounds.y + bounds.h;
        if (isOnAScreen) area = bounds;
    }
    WindowPlace moved = place;
    // Without a corner, `Within` only fits the size, here to the first screen, and `Open` centres
    // the window.
    if (!isOnAScreen) moved.corner.reset();
    return moved.Within({area.x, area.y}, {area.w, area.h}, smallestWindow);
}

/// Desktops that read no desktop entry show this one in the title bar and the task switcher.
void ShowIcon(SDL_Window* window, const std::string& desktopId) {
    // A program in /opt/game/bin finds its icon under /opt/game/share.
    const std::string path = ProgramFolder() + "/../share/icons/hicolor/128x128/apps/" + desktopId + ".png";
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon{IMG_Load(path.c_str()), SDL_FreeSurface};
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

// Nine tenths of the first screen, cut to the picture's shape: 1920 by 1080 gives 1728 by 972, and
// so a window of 547 by 972 without side bars.
Vec2Int ComfortableSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return PictureArea::Within(Vec2Int{desktop.w, desktop.h} * 9 / 10).size;
}

/// Without a display, SDL falls back on a driver that shows nothing.
bool IsInvisible() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // `Surface` has reset its own hint by now, so one that is still set comes from the
    // environment, and a driver asked for there by name is accepted.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// In pixels, which outnumber the units of `SDL_GetWindowSize` on a high-density display.
Vec2Int DrawableSize(SDL_Window* window) {
    Vec2Int size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

/// From a share of the window, counted from its top left.
Vec2 ScreenPoint(SDL_Window* window, Vec2 share) {
    const Vec2Int size = DrawableSize(window);
    // SDL counts from the top and the engine from the bottom, hence the flip. In a window of 1920
    // by 1080 the picture starts at x = 656, so the middle, 960, becomes 304. Points on the bars
    // fall below 0 or beyond the picture's size.
    return Vec2{share.x, 1 - share.y} * Vec2{size} - Vec2{PictureArea::Within(size).corner};
}

Vec2 MousePoint(SDL_Window* window, Vec2Int place) {
    Vec2Int size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of the mouse's unit. Dividing by the window's size, not the
    // drawable's, gives a share that holds at any pixel density.
    return ScreenPoint(window, (Vec2{place} + 0.5f) / Vec2{size});
}

int FingerOf(const SDL_TouchFingerEvent& touch) {
    // SDL's finger IDs are 64 bits wide. The mask keeps the result below `mouseFingerId`, so a
    // finger is never taken for the mouse.
    return static_cast<int>(touch.fingerId & (Input::mouseFingerId - 1));
}

void Feed(SDL_Window* window, const SDL_Event& event) {
    const auto fingerPoint = [&] { return ScreenPoint(window, {event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                InputFeed::TouchDown(Input::mouseFingerId, MousePoint(window, {event.button.x, event.button.y}));
            break;
        case SDL_MOUSEMOTION:
            InputFeed::TouchMove(Input::mouseFingerId, MousePoint(window, {event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) InputFeed::TouchUp(Input::mouseFingerId);
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::Wheel(event.wheel.preciseY, MousePoint(window, {event.wheel.mouseX, event.wheel.mouseY}));
            break;
        case SDL_FINGERDOWN: InputFeed::TouchDown(FingerOf(event.tfinger), fingerPoint()); break;
        case SDL_FINGERMOTION: InputFeed::TouchMove(FingerOf(event.tfinger), fingerPoint()); break;
        case SDL_FINGERUP: InputFeed::TouchUp(FingerOf(event.tfinger)); break;
        case SDL_KEYDOWN: InputFeed::KeyDown(SDL_GetKeyName(event.key.keysym.sym)); break;
        case SDL_KEYUP: InputFeed::KeyUp(SDL_GetKeyName(event.key.keysym.sym)); break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Current().SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release may go to another window, which would leave a finger held down here.
                InputFeed::CancelAllTouches();
                Engine::Current().SetFocus(false);
            }
            break;
    }
}

}  // namespace

PictureArea PictureArea::Within(Vec2Int windowSize) {
    // The width is at most 9/16 of the height, and the height at most 21/9 of the width, both
    // rounded up or to nearest. 1920 by 1080 gives 608 by 1080 with bars at the sides, and 900 by
    // 2400 gives 900 by 2100 with bars of 150 above and below. At least one pixel remains, so that
    // divisions by the size hold.
    const Vec2Int size = glm::max(glm::min(windowSize, {(windowSize.y * 9 + 15) / 16, (windowSize.x * 21 + 8) / 9}), 1);
    return {(windowSize - size) / 2, size};
}

Window::Window(WindowSettings settings)
    : Surface(nullptr, settings.desktopId), placeFile(std::move(settings.placeFile)) {
    if (IsInvisible()) throw GraphicsError("There is no display to draw on: neither X11 nor Wayland answers");
    // Otherwise a touch would arrive twice, as a finger and as the left mouse button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A size that was asked for outright wins over the saved place, which is then not even read.
    const std::optional<WindowPlace> saved =
        settings.size || placeFile.empty() ? std::nullopt : WindowPlace::Read(NativeFileSystem(), placeFile);
    windowed = saved ? OnAScreen(*saved) : WindowPlace{settings.size.value_or(ComfortableSize())};
    Open(settings.title, windowed.size,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (windowed.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0),
         windowed.corner);
    if (!settings.desktopId.empty()) ShowIcon(window, settings.desktopId);
    SDL_SetWindowMinimumSize(window, smallestWindow.x, smallestWindow.y);
    // The swap must not block, as the host paces the frames.
    SDL_GL_SetSwapInterval(0);
    // SDL keeps the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
    // Only now is there a window whose drawable can be measured.
    precompiler = std::make_unique<Precompiler>(PictureSize());
    // The renderer warms up only what others have compiled; when a launch before has had them compile it all, the
    // driver finds it on disk as it is first drawn.
    renderer->GateWarmUp([this](int step) { return precompiler->IsAtWork() && precompiler->HasCompiled(step); });
    // Unlike the warm-up's gate, this one stands open when the precompiler is not at work, or the
    // interface would never show.
    renderer->GateInterface(
        [this] { return !precompiler->IsAtWork() || precompiler->HasCompiled(FrameRenderer::interfaceStep); });
}

// Defined here, where `Precompiler` is a complete type. The precompiler goes before the base class
// deletes the OpenGL context.
Window::~Window() = default;

Vec2Int Window::PictureSize() const { return PictureArea::Within(DrawableSize(window)).size; }

bool Window::PumpEvents() {
    if (!listener)
        InputFeed::OnClipboardSet().Add(&listener.emplace(),
                                        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    bool isOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The rest of the queue is still handled after a quit. Only the call that polls the quit
        // returns false, so the caller must stop at the first one.
        isOpen &= event.type != SDL_QUIT;
        // Repeats are left out, or holding F11 would flip the window back and forth.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullScreen();
        Feed(window, event);
    }
    Screen::SetSize(PictureSize());
    // The window still exists here and can be measured.
    if (!isOpen && !placeFile.empty()) Log::Guard([&] { CurrentPlace().Write(NativeFileSystem(), placeFile); });
    return isOpen;
}

WindowPlace Window::CurrentPlace() const {
    const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowPlace place = windowed;
    if (!isFullScreen) {
        SDL_GetWindowSize(window, &place.size.x, &place.size.y);
        place.corner.emplace();
        SDL_GetWindowPosition(window, &place.corner->x, &place.corner->y);
    }
    place.isFullScreen = isFullScreen;
    return place;
}

void Window::ToggleFullScreen() {
    // Must come before the switch, while the window can still tell its size. When it already fills
    // the screen, this keeps the earlier size and corner.
    windowed = CurrentPlace();
    if (!windowed.isFullScreen) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Not every desktop gives the window back as it was, and one that opened filling the screen had no size before.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, windowed.size.x, windowed.size.y);
    if (windowed.corner) SDL_SetWindowPosition(window, windowed.corner->x, windowed.corner->y);
}

DrawStats Window::Present() {
    // The precompiler is not finished here either; that waits until the window is shown again.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return {};
    precompiler->FinishWhenDone();
    const Vec2Int windowSize = DrawableSize(window);
    const DrawStats stats = renderer->DrawToWindow(PictureArea::Within(windowSize).corner, windowSize);
    SDL_GL_SwapWindow(window);
    return stats;
}

}  // namespace Velmora
