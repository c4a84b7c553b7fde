#include "engine/platform/window.h"

#include <SDL.h>

#include <utility>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/frame_renderer.h"

namespace Velmora {
namespace {

const Vec2Int smallestWindow{180, 320};

Vec2Int ComfortableSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return PictureArea::Within(Vec2Int{desktop.w, desktop.h} * 9 / 10).size;
}

/// Without a display, SDL falls back on a driver that shows nothing.
bool IsInvisible() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2Int DrawableSize(SDL_Window* window) {
    Vec2Int size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

/// From a share of the window, counted from its top left.
Vec2 ScreenPoint(SDL_Window* window, Vec2 share) {
    const Vec2Int size = DrawableSize(window);
    return Vec2{share.x, 1 - share.y} * Vec2{size} - Vec2{PictureArea::Within(size).corner};
}

Vec2 MousePoint(SDL_Window* window, Vec2Int place) {
    Vec2Int size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return ScreenPoint(window, (Vec2{place} + 0.5f) / Vec2{size});
}

int FingerOf(const SDL_TouchFingerEvent& touch) {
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
                InputFeed::CancelAllTouches();
                Engine::Current().SetFocus(false);
            }
            break;
    }
}

}  // namespace

PictureArea PictureArea::Within(Vec2Int windowSize) {
    const Vec2Int size = glm::max(glm::min(windowSize, {(windowSize.y * 9 + 15) / 16, (windowSize.x * 21 + 8) / 9}), 1);
    return {(windowSize - size) / 2, size};
}

Window::Window(const std::string& title, std::optional<Vec2Int> size) : Surface(nullptr) {
    if (IsInvisible()) throw GraphicsError("There is no display to draw on: neither X11 nor Wayland answers");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Open(title, size.value_or(ComfortableSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, smallestWindow.x, smallestWindow.y);
    SDL_GL_SetSwapInterval(0);
    SDL_EnableScreenSaver();
}

Vec2Int Window::PictureSize() const { return PictureArea::Within(DrawableSize(window)).size; }

bool Window::PumpEvents() {
    if (!std::exchange(isListening, true))
        InputFeed::OnClipboardSet().Add(&listener, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    bool isOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        isOpen &= event.type != SDL_QUIT;
        Feed(window, event);
    }
    Screen::SetSize(PictureSize());
    return isOpen;
}

DrawStats Window::Present() {
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return {};
    const DrawStats stats = renderer->Draw();
    renderer->CopyToWindow(PictureArea::Within(DrawableSize(window)).corner);
    SDL_GL_SwapWindow(window);
    return stats;
}

}  // namespace Velmora
