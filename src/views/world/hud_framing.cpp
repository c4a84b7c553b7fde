#include "views/world/hud_framing.h"

#include <algorithm>
#include <cmath>

#include "base/fields.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/widgets/widget_state.h"
#include "engine/widgets/widgets.h"

namespace Velmora {
namespace {

float Area(Rect rect) { return std::max(0.0f, rect.Size().x) * std::max(0.0f, rect.Size().y); }

}  // namespace

void HudFraming::Describe(Fields& fields) {
    fields("ignored", ignored)("reach", reach)("margin", margin)("largest", largest)("smallest", smallest);
    fields("interval", interval)("easing", easing);
}

Rect HudFraming::FreeRect(const std::vector<std::string>& ignored, float reach, float largest) {
    const Vec2 screen{Screen::Size()};
    const Rect whole{Vec2{0}, screen};
    const float near = reach * std::min(screen.x, screen.y);
    std::vector<Rect> display;
    for (const SolidWidget& widget : Widgets::SolidOnScreen()) {
        if (widget.canvas && std::ranges::find(ignored, widget.canvas->name) != ignored.end()) continue;
        const Rect rect = Intersection(widget.rect, whole);
        const float inward = std::min({rect.min.x, rect.min.y, screen.x - rect.max.x, screen.y - rect.max.y});
        if (!IsEmpty(rect) && inward <= near && Area(rect) <= largest * Area(whole)) display.push_back(rect);
    }
    // Each gives way on the side of the screen where that takes the least of it, which keeps the bars at the top and
    // the columns at the sides, whatever the order of drawing.
    Rect free = whole;
    for (const Rect& rect : display) {
        const float lost[] = {rect.max.x * screen.y, rect.max.y * screen.x, (screen.x - rect.min.x) * screen.y,
                              (screen.y - rect.min.y) * screen.x};
        switch (std::ranges::min_element(lost) - std::begin(lost)) {
            case 0: free.min.x = std::max(free.min.x, rect.max.x); break;
            case 1: free.min.y = std::max(free.min.y, rect.max.y); break;
            case 2: free.max.x = std::min(free.max.x, rect.min.x); break;
            default: free.max.y = std::min(free.max.y, rect.min.y); break;
        }
    }
    return free;
}

Rect HudFraming::Wanted(Rect free) const {
    const Vec2 screen{Screen::Size()};
    // Room between the display and the view, on the sides where there is display.
    const float room = margin * std::min(screen.x, screen.y);
    for (int axis = 0; axis < 2; axis++) {
        if (free.min[axis] > 0) free.min[axis] += room;
        if (free.max[axis] < screen[axis]) free.max[axis] -= room;
    }
    // A screen taller than the camera's shape sees more above and below than the view needs; only the camera's shape
    // has to fit.
    const Ref<Camera> camera = Self().Get<Camera>();
    const float aspect = screen.x / screen.y, kept = camera ? camera->keepWidthBelowAspect : 0;
    const Vec2 needed = aspect < kept ? Vec2{screen.x, screen.x / kept} : screen;
    const Vec2 share = free.Size() / needed;
    const float scale = Clamp(std::min(share.x, share.y), smallest, 1.0f);
    const Vec2 centre = free.Center() / screen, half{scale * 0.5f};
    return Area(free) > 0 ? Rect{centre - half, centre + half} : Rect{{0, 0}, {1, 1}};
}

void HudFraming::OnEnabled() {
    sinceMeasured = interval;
    target = {{0, 0}, {1, 1}};
    measured.reset();
}

void HudFraming::LateUpdate() {
    const Ref<Camera> camera = Self().Get<Camera>();
    if (!camera) return;
    sinceMeasured += Time::UnscaledDeltaTime();
    // A panel that stops play lies over the world for a moment: the view behind it stays as it was.
    if (sinceMeasured >= interval && !Widgets::IsScreenBlocked()) {
        sinceMeasured = 0;
        measured = FreeRect(ignored, reach, largest);
        const Rect wanted = Wanted(*measured);
        // A button that pulses or a timer whose text grows must not make the world breathe.
        const Vec2 moved = glm::max(glm::abs(wanted.min - target.min), glm::abs(wanted.max - target.max));
        const float change = std::max(moved.x, moved.y);
        if (change > 0.015f) target = wanted;
    }
    const float step = 1 - std::exp2(-Time::UnscaledDeltaTime() / std::max(easing, 1e-3f));
    camera->frame = {Lerp(camera->frame.min, target.min, step), Lerp(camera->frame.max, target.max, step)};
}

}  // namespace Velmora
