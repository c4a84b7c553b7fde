#include "engine/widgets/widget_module.h"

#include "base/prefetch.h"
#include "engine/input/screen.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_kind.h"

namespace Velmora {
namespace {

constexpr float leastVisibleAlpha = 0.004f;

/// Where a child maps to, from where its parent does. Hardly any object of an interface is turned, and one that is not
/// spares the matrix of its rotation and most of a product of matrices: its scale and place are applied as they are.
Mat4 ChildMapping(const Mat4& parent, const SceneObject& child) {
    const Quat rotation = child.LocalRotation();
    if (rotation != noRotation) return parent * Compose(child.LocalPosition(), rotation, child.LocalScale());
    const Vec3 place = child.LocalPosition(), scale = child.LocalScale();
    return {parent[0] * scale.x, parent[1] * scale.y, parent[2] * scale.z,
            parent[0] * place.x + parent[1] * place.y + parent[2] * place.z + parent[3]};
}

}  // namespace

void WidgetModule::AddCanvas(Canvas& canvas) {
    if (canvas.serial == 0) canvas.serial = ++canvasCount;
    std::erase_if(canvases,
                  [&](Ref<Canvas> other) { return !other || other == &canvas || !other->IsActiveAndEnabled(); });
    canvases.emplace_back(&canvas);
}

void WidgetModule::Watch(Widget& widget) {
    if (!std::exchange(widget.isWatched, true)) watched.emplace_back(&widget);
}

void WidgetModule::QueueLayout(RectTransform& rect) { queuedLayouts.emplace_back(&rect); }

void WidgetModule::RunQueuedLayouts() {
    for (size_t index = 0; index < queuedLayouts.size(); ++index) {
        RectTransform* rect = queuedLayouts[index].Get();
        if (rect && std::exchange(rect->needsLayout, false) && rect->IsActiveAndEnabled()) rect->LayOut();
    }
    queuedLayouts.clear();
}

void WidgetModule::UpdateLayout() {
    // Each widget lies apart in memory, behind a slot of the table of handles, and its check reads its object too: what
    // is checked some steps on is fetched meanwhile, first the slot, then the widget and then its object.
    constexpr size_t slotAhead = 24, widgetAhead = 16, objectAhead = 8, widgetBytes = 256;
    const auto ahead = [this](size_t index, size_t steps) {
        return index + steps < watched.size() ? watched[index + steps].Get() : nullptr;
    };
    size_t kept = 0;
    for (size_t index = 0; index < watched.size(); ++index) {
        if (index + slotAhead < watched.size()) __builtin_prefetch(&AnyRef::table[watched[index + slotAhead].slot]);
        if (const Widget* widget = ahead(index, widgetAhead)) PrefetchBytes(widget, widgetBytes);
        if (const Widget* widget = ahead(index, objectAhead)) widget->Self().Prefetch();
        Widget* widget = watched[index].Get();
        if (!widget) continue;
        // Written only when it changes, as a write makes the line of memory go back out again.
        if (!widget->IsActiveAndEnabled()) {
            widget->isWatched = false;
            continue;
        }
        watched[kept++] = watched[index];
        widget->CheckForChanges();
    }
    watched.resize(kept);
    RunQueuedLayouts();
}

const std::vector<ShownWidget>& WidgetModule::ShownUnordered(Purpose purpose) {
    UpdateLayout();
    return Walk(purpose);
}

const std::vector<ShownWidget>& WidgetModule::Walk(Purpose purpose) {
    shown.clear();
    const bool isCovering = purpose == Purpose::Covering;
    const std::optional<WorldToScreen> camera = WorldToScreen::OfMainCamera();
    const Vec2 screen = Screen::Size();
    for (Ref<Canvas> canvas : canvases) {
        // A canvas inside another is walked with it.
        if (!canvas || !canvas->IsActiveAndEnabled() || &canvas->Root() != canvas.Get()) continue;
        const bool isInWorld = canvas->space == CanvasSpace::World;
        // The world's signs are most of the widgets, and need working out where they stand.
        if (isCovering && isInWorld) continue;
        // Signs give way only to screen canvases that take room, and a world canvas that does not give way is not
        // judged; but what the screen draws solidly is listed from every screen canvas.
        if (isJudgingWay && !(isInWorld ? canvas->givesWay : canvas->takesRoom || keepsSolid)) continue;
        const std::optional<ScreenMapping> mapping = ScreenMapping::Of(*canvas, camera);
        canvas->nearness = mapping ? -mapping->matrix[3].w : 0;
        if (!mapping) continue;
        WidgetState state;
        state.mapping = *mapping;
        if (!isJudgingWay && canvas->givesWay) state.alpha = canvas->presence;
        state.clip.max = screen;
        state.isInWorld = isInWorld;
        state.isForDrawing = purpose != Purpose::Picking;
        Collect(canvas->Self(), state);
    }
    return shown;
}

const std::vector<ShownWidget>& WidgetModule::Shown(Purpose purpose) {
    ShownUnordered(purpose);
    if (purpose == Purpose::Covering) return shown;
    // Where a canvas inside another stands only orders what it holds.
    const std::optional<WorldToScreen> camera = WorldToScreen::OfMainCamera();
    for (Ref<Canvas> canvas : canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled() || &canvas->Root() == canvas.Get()) continue;
        const std::optional<ScreenMapping> mapping = ScreenMapping::Of(*canvas, camera);
        canvas->nearness = mapping ? -mapping->matrix[3].w : 0;
    }

    // Each widget's place in the order is worked out once, and the widgets, which are large, move once.
    struct Place {
        bool isOnScreen;
        int sortingOrder;
        float nearness;
        int serial;
        size_t treeOrder;
        size_t index;

        auto operator<=>(const Place&) const = default;
    };
    std::vector<Place> places;
    places.reserve(shown.size());
    for (size_t index = 0; index < shown.size(); ++index) {
        const WidgetState& state = shown[index].state;
        places.push_back({!state.isInWorld, state.canvas->sortingOrder, state.canvas->nearness, state.canvas->serial,
                          shown[index].treeOrder, index});
    }
    std::ranges::sort(places);
    sorting.clear();
    for (const Place& place : places) sorting.push_back(std::move(shown[place.index]));
    std::swap(shown, sorting);
    return shown;
}

void WidgetModule::Collect(const SceneObject& object, WidgetState state) {
    // What the walk reads next is fetched side by side, each step while the one before it is used. Children are
    // fetched only when some are active, and their lists only when they are.
    const bool hasActiveChildren = object.ActiveChildCount() > 0;
    for (const std::unique_ptr<Behaviour>& behaviour : object.Behaviours()) __builtin_prefetch(behaviour.get());
    if (hasActiveChildren)
        for (const SceneObject* child : object.Children()) child->Prefetch();
    bool isHidden = false;
    objectWidgets.clear();
    for (const std::unique_ptr<Behaviour>& behaviour : object.Behaviours()) {
        const WidgetKind kind = KindOf(*behaviour);
        if (kind.isRect) {
            state.rect = static_cast<RectTransform&>(*behaviour).PlacedRect();
        } else if (kind.isCanvas) {
            state.canvas = static_cast<Canvas*>(behaviour.get());
            if (!state.root) state.root = state.canvas;
            isHidden = !behaviour->IsEnabled();
        } else if (kind.isWidget && behaviour->IsEnabled()) {
            objectWidgets.push_back({static_cast<Widget*>(behaviour.get()), kind});
        }
    }
    // The widgets of an object share the state that they all affect, so they are listed only once it is complete:
    // each is written once, and nothing is written for an object that turns out hidden.
    for (const auto& [widget, kind] : objectWidgets) widget->Affect(state);
    if (isHidden || state.alpha < leastVisibleAlpha) return;
    for (const auto& [widget, kind] : objectWidgets) shown.emplace_back(widget, state, shown.size(), kind);

    for (int activeLeft = object.ActiveChildCount(); const SceneObject* child : object.Children()) {
        if (activeLeft == 0) break;
        if (!child->IsActiveSelf()) continue;
        --activeLeft;
        child->PrefetchLists();
    }
    const Mat4 matrix = state.mapping.matrix;
    // The inactive children after the last active one, such as the contents of a closed panel, are not even read.
    int activeLeft = object.ActiveChildCount();
    for (const SceneObject* child : object.Children()) {
        if (activeLeft == 0) break;
        if (!child->IsActiveSelf()) continue;
        --activeLeft;
        state.mapping.matrix = ChildMapping(matrix, *child);
        Collect(*child, state);
    }
}

}  // namespace Velmora
