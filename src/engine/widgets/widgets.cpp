/*
 * Answers questions on what the interface shows: what lies at a point, whether touches reach the
 * world, which texts and buttons can be seen, and what is drawn solidly. The answers are worked
 * out from lists that the widget module makes, sorted back to front where it matters what is in
 * front. Such a list is a reference into the module that the next listing overwrites, so `Visible`
 * takes one and passes it to every helper.
 */
#include "engine/widgets/widgets.h"

#include <unordered_map>

#include "engine/input/screen.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_module.h"

namespace Velmora {
namespace {

using ShownList = std::vector<ShownWidget>;

const ShownList& Shown() { return Engine::Get<WidgetModule>().Shown(WidgetModule::Purpose::Picking); }

/// Whether a plain face of another canvas is drawn over the point after `below`, as a card that lets touches through
/// still hides what lies under it.
bool IsPaintedOver(const ShownList& shown, const ShownWidget& below, Vec2 point) {
    // Compared with the image's alpha times the alpha it inherits: 0.98 * 0.98 = 0.96 hides what
    // is below, 0.97 * 0.97 = 0.94 does not.
    constexpr float leastOpaqueAlpha = 0.95f;
    const Canvas* canvas = below.state.root;
    // `below` must be an element of `shown` itself, as its address gives its index; only what
    // comes later, and so is drawn over it, is tried.
    return std::any_of(shown.begin() + (&below - shown.data()) + 1, shown.end(), [&](const ShownWidget& item) {
        if (!item.kind.isImage) return false;
        const auto* image = static_cast<const Image*>(item.widget);
        // An icon that is still waiting for its sprite paints nothing.
        return !image->sprite && !image->spriteOnly && image->fillAmount >= 1 &&
               image->color.a * item.state.alpha >= leastOpaqueAlpha && item.state.root != canvas &&
               item.state.Contains(point);
    });
}

// Goes from the end, where the front is. On an unsorted list the result still tells whether
// anything is hit, but not what is foremost. The pointer leads into `shown` and is null when
// nothing catches the point.
const ShownWidget* FrontmostAt(const ShownList& shown, Vec2 point) {
    for (auto item = shown.rbegin(); item != shown.rend(); ++item)
        if (item->state.blocksRaycasts && item->widget->CatchesTouches() && item->state.Contains(point)) return &*item;
    return nullptr;
}

VisibleButton DescribeButton(const ShownList& shown, Ref<SceneObject> object, Rect rect) {
    VisibleButton button;
    button.name = object->name;
    button.object = object;
    button.rect = rect;
    button.tapPoint = rect.Center();
    const Ref<Selectable> selectable = object->Get<Selectable>();
    // A touchable object without a `Selectable` has nothing to switch it off, and counts as
    // enabled.
    button.isEnabled = !selectable || selectable->IsInteractable();
    // A backdrop is reachable only around the panel that lies on it.
    for (float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
        for (float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
            // For a rectangle from x = 100 to 300 the columns are 200, 150, 250, 106 and 294, so
            // the middle is preferred and the rim comes last.
            const Vec2 point = rect.min + rect.Size() * Vec2{x, y};
            const ShownWidget* hit = FrontmostAt(shown, point);
            if (!hit || hit->widget->GetSceneObject() != object) continue;
            button.tapPoint = point;
            return button;
        }
    }
    // None of the 25 points reached the object. `tapPoint` is still the centre, where something
    // else would take the tap.
    button.isCovered = true;
    return button;
}

/// A text labels the nearest thing around it that catches touches, when that is a button.
void AddLabel(std::vector<VisibleButton>& buttons, const VisibleText& text) {
    for (Ref<SceneObject> object = text.object; object; object = object->Parent()) {
        // Buttons are looked up before the test for catching touches, since a button catches them
        // too and would end the climb unlabelled. Texts "Buy" and "50" in one button give two
        // labels and the joined text "Buy 50".
        if (const auto button = std::ranges::find(buttons, object, &VisibleButton::object); button != buttons.end()) {
            button->labels.push_back(text.text);
            button->text += (button->text.empty() ? "" : " ") + text.text;
            return;
        }
        if (std::ranges::any_of(object->GetAll<Widget>(), [](Ref<Widget> widget) { return widget->CatchesTouches(); }))
            return;
    }
}

}  // namespace

void Widgets::UpdateLayout() { Engine::Get<WidgetModule>().UpdateLayout(); }

Ref<SceneObject> Widgets::Pick(Vec2 screenPoint) {
    const ShownWidget* hit = FrontmostAt(Shown(), screenPoint);
    return hit ? hit->widget->GetSceneObject() : nullptr;
}

bool Widgets::IsScreenBlocked() {
    // One list for the four corners: each pick would list everything shown anew. Whether anything catches a touch at a
    // corner does not depend on which of them is in front, so the list is not sorted.
    const ShownList& shown = Engine::Get<WidgetModule>().ShownUnordered(WidgetModule::Purpose::Picking);
    const Vec2 screen{Screen::Size()};
    constexpr float inset = 2;
    // On a screen of 1000 by 600 the points are (2, 2), (2, 598), (998, 2) and (998, 598). One
    // that nothing catches settles the answer.
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}})
        if (!FrontmostAt(shown, Vec2{inset} + (screen - 2 * inset) * corner)) return false;
    return true;
}

bool Widgets::IsPointerOverUI(int fingerId) { return Engine::Get<WidgetModule>().pointers.IsOverUI(fingerId); }

VisibleWidgets Widgets::Visible() {
    constexpr float leastLegibleAlpha = 0.05f;
    VisibleWidgets visible;
    const ShownList& shown = Shown();
    std::vector<WidgetModule::SignMark> marks;
    WidgetModule::ListSignMarks(shown, marks);
    std::unordered_map<const Canvas*, Rect> signs;
    for (const auto& [canvas, mark] : marks) {
        // Starts from the inverted rectangle, so that the first mark becomes the box as it is;
        // marks from 10 to 20 and from 15 to 40 then make 10 to 40.
        Rect& sign = signs.try_emplace(canvas, nothingEnclosed).first->second;
        sign = Enclosing(sign, mark);
    }
    for (const ShownWidget& item : shown) {
        const auto onScreen = [&item](Rect local) {
            return Intersection(item.state.mapping.Bounds(local), item.state.clip);
        };
        // Not cut to the screen: a label from x = -30 to 50 is 0 to 50 in `onScreen` but keeps -30
        // to 50 here.
        const auto whole = [&item](Rect local) {
            return Intersection(item.state.mapping.Bounds(local), item.state.masks);
        };
        const Ref<SceneObject> object = item.widget->GetSceneObject();
        if (item.kind.isText) {
            Text* text = static_cast<Text*>(item.widget);
            const Rect rect = onScreen(text->TextRect());
            if (text->text.empty() || IsEmpty(rect) || item.state.alpha * text->color.a < leastLegibleAlpha) continue;
            const ShownWidget* front = FrontmostAt(shown, rect.Center());
            // Both pointers lead into the same vector, so the greater one is nearer the front. The
            // button that a text lies on comes before it and does not cover it, nor does a catcher
            // on the text's own object.
            const bool isCovered = (front && front > &item && front->widget->GetSceneObject() != object) ||
                                   IsPaintedOver(shown, item, rect.Center());
            const auto sign = signs.find(item.state.root);
            visible.texts.push_back({text->PlainText(), rect, whole(text->TextRect()), item.state.isInWorld,
                                     sign == signs.end() ? Rect{} : sign->second, isCovered, object});
        } else if (item.kind.isPointerHandler && item.widget->CatchesTouches()) {
            const Rect rect = onScreen(item.state.rect);
            // An object with several pointer handlers gives one button. Its widgets follow each
            // other in the list, so comparing with the last button is enough.
            if (!IsEmpty(rect) && (visible.buttons.empty() || visible.buttons.back().object != object)) {
                visible.buttons.push_back(DescribeButton(shown, object, rect));
                visible.buttons.back().whole = whole(item.state.rect);
                visible.buttons.back().isInWorld = item.state.isInWorld;
            }
        }
    }
    // Labels wait until all buttons are known, as a text can be listed ahead of its button, for
    // instance in an inner canvas with a lower `sortingOrder`.
    for (const VisibleText& text : visible.texts) AddLabel(visible.buttons, text);
    return visible;
}

bool Widgets::ShowsTouchableNamed(const std::function<bool(const std::string&)>& isWanted) {
    // Whether one is in front of another does not matter here, so the list is not sorted.
    const ShownList& shown = Engine::Get<WidgetModule>().ShownUnordered(WidgetModule::Purpose::Picking);
    // `isWanted` is asked last, only for names of what can be touched, and no more once it has
    // agreed.
    return std::ranges::any_of(shown, [&](const ShownWidget& item) {
        return item.kind.isPointerHandler && item.widget->CatchesTouches() &&
               isWanted(item.widget->GetSceneObject()->name);
    });
}

void WidgetModule::AddSolid(const ShownWidget& item, DrawnBounds& drawn, std::vector<SolidWidget>& solid) {
    if (item.state.isInWorld) return;
    float alpha = 0;
    if (item.kind.isImage) {
        const auto* image = static_cast<const Image*>(item.widget);
        // An image that shows nothing but its sprite draws nothing until it has one.
        if (image->spriteOnly && !image->sprite) return;
        alpha = image->color.a;
    } else if (item.kind.isText) {
        const auto* text = static_cast<const Text*>(item.widget);
        if (text->text.empty()) return;
        alpha = text->color.a;
    } else {
        return;
    }
    // The bounds are asked for only after the cheap refusals above, and stay in `drawn` for the
    // caller to use again.
    const Rect rect = Intersection(drawn.Get(), item.state.clip);
    // An image of alpha 0.6 on a canvas faded to 0.8 comes to 0.48 and is left out; at 0.7 it
    // comes to 0.56 and counts.
    if (item.state.alpha * alpha < 0.5f || IsEmpty(rect)) return;
    solid.push_back({rect, item.state.root ? &item.state.root->Self() : nullptr});
}

const std::vector<SolidWidget>& WidgetModule::SolidOnScreen() {
    if (solidFrame == Time::FrameCount()) return solid;
    // Marks the list as made on demand, so the next call makes it anew instead of taking it for
    // one from a frame's end.
    solidFrame = -1;
    solid.clear();
    for (const ShownWidget& item : Shown(Purpose::Covering)) {
        DrawnBounds drawn(item);
        AddSolid(item, drawn, solid);
    }
    return solid;
}

const std::vector<SolidWidget>& Widgets::SolidOnScreen() { return Engine::Get<WidgetModule>().SolidOnScreen(); }

// While this is set, the walk that judges the signs also lists screen canvases that take no room.
void Widgets::KeepSolidOnScreen(bool keeps) { Engine::Get<WidgetModule>().keepsSolid = keeps; }

}  // namespace Velmora
