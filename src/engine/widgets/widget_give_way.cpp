// World canvases that give way to the screen's and to each other. A sign over the world moves with what it stands
// over, so it cannot be laid out against the interface or against another sign; instead it goes for as long as a text,
// button or solid picture of it runs off the screen or meets a text, a visible image or a control of a screen canvas,
// or while it meets a sign that comes before it, and fades back in when it is clear. A control counts by the whole
// area that a touch lands on, which is often wider than its face: a sign inside that margin reads as part of the
// control. Of two signs that meet, the one of the higher precedence stays, then the one with a control that a touch
// works, and then the nearer, which is drawn over the other; they are judged by the rectangle around each, so that a
// sign never shows half hidden behind another.
#include <algorithm>

#include "engine/input/screen.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_module.h"

namespace Velmora {
namespace {

/// Fainter than this, a widget of a screen canvas does not count as in the way.
constexpr float leastSeenAlpha = 0.05f;
/// Fainter than this, a picture of a sign does not count as part of it.
constexpr float leastSolidAlpha = 0.5f;
/// Out at once, as half a sign would already be wrong, and back in within a quarter of a second.
constexpr float fadeInRate = 4;
/// Rounding at the screen's edges.
constexpr float slack = 1;
/// Room, as a share of the screen's shorter side, that a sign which gave way to another needs around it to come back:
/// a sign that bobs at the edge of another must not blink.
constexpr float signReturnRoom = 0.015f;

bool Meets(Rect a, Rect b) { return !IsEmpty(Intersection(a, b)); }

bool IsWithinScreen(Rect rect) {
    const Vec2 screen{Screen::Size()};
    return rect.min.x >= -slack && rect.min.y >= -slack && rect.max.x <= screen.x + slack &&
           rect.max.y <= screen.y + slack;
}

/// Where a widget draws what a reader would notice, cut as the state cuts it; nothing for what draws nothing.
std::optional<Rect> Mark(const ShownWidget& item, Rect cut, DrawnBounds& drawn) {
    const WidgetState& state = item.state;
    if (item.kind.isText) {
        const auto* text = static_cast<const Text*>(item.widget);
        if (text->text.empty() || state.alpha * text->color.a < leastSeenAlpha) return {};
        return Intersection(drawn.Get(), cut);
    }
    const auto* image = item.kind.isImage ? static_cast<const Image*>(item.widget) : nullptr;
    // Of a sign, its buttons and its solid pictures and backgrounds; glows and rays may spill over.
    const float least = state.isInWorld ? leastSolidAlpha : leastSeenAlpha;
    const bool isSeen = image && state.alpha * image->color.a >= least && (image->sprite || !image->spriteOnly);
    // Of the interface, also its shown controls; a bare touch area, such as a joystick's, is no control.
    const bool isControl = item.kind.isSelectable && state.alpha >= leastSeenAlpha;
    const bool isButton = item.widget->CatchesTouches() && (state.isInWorld || isControl);
    if (!isSeen && !isButton) return {};
    return Intersection(drawn.Get(), cut);
}

}  // namespace

void WidgetModule::ListSignMarks(const std::vector<ShownWidget>& shown, std::vector<SignMark>& marks) {
    marks.clear();
    for (const ShownWidget& item : shown) {
        if (!item.state.isInWorld) continue;
        // Masks cut a world canvas's marks, but the screen's edge must not.
        if (const Canvas* root = item.state.root; root->givesWay)
            if (DrawnBounds drawn(item); const std::optional<Rect> mark = Mark(item, item.state.masks, drawn))
                if (!IsEmpty(*mark)) marks.push_back({root, *mark});
    }
}

void WidgetModule::GiveWay() {
    const bool isAnyGivingWay = std::ranges::any_of(
        canvases, [](Ref<Canvas> canvas) { return canvas && canvas->givesWay && canvas->space == CanvasSpace::World; });
    if (!isAnyGivingWay) return;

    isJudgingWay = true;
    const std::vector<ShownWidget>& all = Walk(Purpose::Picking);
    isJudgingWay = false;
    ListSignMarks(all, signMarks);
    // What the screen draws matters only where it could meet a sign that lies wholly on the screen, as one that runs
    // off it goes anyway. The rest is left out, so that each mark of a sign is held against a few rectangles rather
    // than against the whole interface.
    Rect judged = nothingEnclosed;
    for (const SignMark& mark : signMarks)
        if (IsWithinScreen(mark.rect)) judged = Enclosing(judged, mark.rect);
    inTheWay.clear();
    // The same walk tells what the screen draws over the world, for a host that asks once the frame is over.
    solid.clear();
    solidFrame = keepsSolid ? Time::FrameCount() : -1;
    for (const ShownWidget& item : all) {
        if (item.state.isInWorld) continue;
        // Both ask where it draws, which is worked out once.
        DrawnBounds drawn(item);
        if (keepsSolid) AddSolid(item, drawn, solid);
        if (!item.state.canvas->takesRoom || !item.state.root->takesRoom) continue;
        if (const std::optional<Rect> mark = Mark(item, item.state.clip, drawn);
            mark && !IsEmpty(*mark) && Meets(*mark, judged))
            inTheWay.push_back(*mark);
    }
    // A sign that a touch works, such as a prompt to repair, is what the player came for.
    std::vector<const Canvas*> controlled;
    for (const ShownWidget& item : all)
        if (item.state.isInWorld && item.kind.isSelectable && item.widget->CatchesTouches())
            controlled.push_back(item.state.root);

    struct Sign {
        Canvas* canvas;
        bool isControlled;
        /// How far in front of the camera it stands.
        float depth;

        auto Order() const { return std::tuple{-canvas->precedence, !isControlled, depth, canvas->serial}; }
    };
    // A sign that shows nothing, such as one that no camera sees, comes back in; only those that show something meet
    // each other. Each of those is the root of a tree that the walk has just met, and its depth is as the walk found.
    const float step = std::min(1.0f, fadeInRate * Time::UnscaledDeltaTime());
    std::vector<Sign> signs;
    for (Ref<Canvas> canvas : canvases) {
        if (!canvas || !canvas->givesWay || canvas->space != CanvasSpace::World) continue;
        if (std::ranges::none_of(signMarks, [&](const SignMark& mark) { return mark.sign == canvas.Get(); }))
            canvas->presence = MoveTowards(canvas->presence, 1, step);
        else
            signs.push_back({canvas.Get(), std::ranges::count(controlled, canvas.Get()) > 0, -canvas->nearness});
    }
    std::ranges::sort(signs, [](const Sign& a, const Sign& b) { return a.Order() < b.Order(); });

    const float returnRoom = signReturnRoom * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    std::vector<Rect>& kept = keptSigns;
    kept.clear();
    for (const Sign& sign : signs) {
        Canvas& canvas = *sign.canvas;
        bool isClearOfInterface = true;
        Rect box = nothingEnclosed;
        for (const auto& [markedSign, mark] : signMarks) {
            if (markedSign != &canvas) continue;
            box = Enclosing(box, mark);
            isClearOfInterface = isClearOfInterface && IsWithinScreen(mark) &&
                                 std::ranges::none_of(inTheWay, [mark](Rect way) { return Meets(mark, way); });
        }
        const float room = canvas.presence < 1 ? returnRoom : 0;
        const Rect roomy{box.min - room, box.max + room};
        const bool isClear =
            isClearOfInterface && std::ranges::none_of(kept, [roomy](Rect other) { return Meets(roomy, other); });
        if (isClear) kept.push_back(box);
        canvas.presence = isClear ? MoveTowards(canvas.presence, 1, step) : 0;
    }
}

}  // namespace Velmora
