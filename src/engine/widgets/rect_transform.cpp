/*
 * Places each rectangle within its parent's from anchors, margin and size, and keeps `pos` and the
 * object's position in agreement. Most changes only queue a layout with the widget module; the
 * getters that need current values go through Refresh, which runs what is queued. LayOut climbs to
 * the topmost layout concerned and walks down from it, once for widths and once for heights. Place
 * reads the parent's placed rectangle, so parents must be placed before their children.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/input/screen.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_module.h"

namespace Velmora {
namespace {

Rect AnchorsOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopEdge: return {{0, 1}, {1, 1}};
        case Anchor::Row: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::BottomEdge: return {{0, 0}, {1, 0}};
        case Anchor::LeftEdge: return {{0, 0}, {0, 1}};
        case Anchor::Column: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::RightEdge: return {{1, 0}, {1, 1}};
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        // The nine points are cast straight to Alignment, so both enums must give them the same
        // values. `Auto` has to be resolved before it gets here.
        default: {
            const Vec2 point = PointOf(static_cast<Alignment>(anchor));
            return {point, point};
        }
    }
}

}  // namespace

void RectTransform::Describe(Fields& fields) {
    fields("anchor", shape.anchor)("pos", pos)("size", shape.size)("margin", shape.margin)("pivot", shape.pivot);
    fields("anchorMin", shape.anchorMin)("anchorMax", shape.anchorMax)("ignoreLayout", ignoreLayout);
    // Listed so that a copy can tell whether its original had been moved.
    fields("placedAt", placedAt);
}

Vec2 RectTransform::AnchoredPosition() {
    Refresh();
    return pos;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Taking the current position as agreed makes SyncPosition treat `pos` as the side that
    // changed; a direct move still pending would otherwise overwrite it.
    placedAt = Self().LocalPosition();
    pos = position;
    IsActiveAndEnabled() ? SyncPosition() : PlaceWithAncestors();
}

Vec2 RectTransform::SizeDelta() {
    Refresh();
    return {drivenSize.x < 0 ? shape.size.x : drivenSize.x, drivenSize.y < 0 ? shape.size.y : drivenSize.y};
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    shape.size = sizeDelta;
    if (shape != placedShape) RequestLayout();
}

// Without a pivot of its own it takes the middle of the preset anchors: (0.5, 1) for TopEdge.
Vec2 RectTransform::Pivot() const { return shape.pivot ? *shape.pivot : AnchorsOf(ResolvedAnchor()).Center(); }

void RectTransform::SetPivot(Vec2 point) {
    shape.pivot = point;
    RequestLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    shape.anchorMin = min;
    shape.anchorMax = max;
    RequestLayout();
}

Rect RectTransform::LocalRect() {
    Refresh();
    return PlacedRect();
}

Rect RectTransform::ScreenRect() {
    const Rect local = LocalRect();
    const std::optional<ScreenMapping> mapping = ScreenMapping::Of(Self());
    return mapping ? mapping->Bounds(local) : Rect{};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) {
    Refresh();
    const std::optional<ScreenMapping> mapping = ScreenMapping::Of(Self());
    return mapping ? mapping->ToLocal(screenPoint) : std::nullopt;
}

void RectTransform::RequestLayout() {
    // The flag stays set until the rectangle is laid out, so repeated requests queue it once. An
    // inactive one is not flagged at all.
    if (!IsActiveAndEnabled() || std::exchange(needsLayout, true)) return;
    Engine::Get<WidgetModule>().QueueLayout(*this);
}

void RectTransform::CheckForChanges() {
    if (pos != placedPos || Vec2(Self().LocalPosition()) != placedAt) SyncPosition();
    if (shape != placedShape) RequestLayout();
    if (std::exchange(placedIgnoreLayout, ignoreLayout) != ignoreLayout)
        if (RectTransform* parent = ParentRect()) parent->RequestLayout();
}

void RectTransform::OnEnabled() {
    // A flag left from before would make RequestLayout return at once.
    needsLayout = false;
    Watch();
    OnParentChanged();
}

void RectTransform::OnDisabled() {
    if (IsArranged()) ParentRect()->RequestLayout();
}

void RectTransform::OnParentChanged() {
    Place();
    RequestLayout();
}

Anchor RectTransform::ResolvedAnchor() const {
    if (shape.anchor != Anchor::Auto) return shape.anchor;
    return shape.size == Vec2{0} ? Anchor::Fill : Anchor::Center;
}

Rect RectTransform::Anchors() const {
    const Rect preset = AnchorsOf(ResolvedAnchor());
    return {shape.anchorMin.value_or(preset.min), shape.anchorMax.value_or(preset.max)};
}

// Objects without a rectangle pass their parent's on.
RectTransform* RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Self().Parent();
    return parent ? parent->GetInParent<RectTransform>().Get() : nullptr;
}

bool RectTransform::IsArranged() const {
    const Ref<SceneObject> parent = Self().Parent();
    if (ignoreLayout || !parent) return false;
    const Ref<LayoutGroup> group = parent->Get<LayoutGroup>();
    return group && group->IsEnabled() && parent->Get<RectTransform>();
}

bool RectTransform::FillsParent() const {
    const Rect anchors = Anchors();
    return anchors.min == Vec2{0} && anchors.max == Vec2{1} && shape.size == Vec2{0} && shape.margin == Edges{} &&
           pos == Vec2{0};
}

void RectTransform::Refresh() {
    // Nothing keeps an inactive tree up to date.
    if (!IsActiveAndEnabled()) return LayOut();
    // Changes must be found first, since they queue the layouts that the next line runs.
    CheckForChanges();
    Engine::Get<WidgetModule>().RunQueuedLayouts();
}

void RectTransform::PlaceWithAncestors() {
    // Parents go first because Place reads their rectangle. The climb ends below an active one,
    // which is kept up to date.
    if (RectTransform* parent = ParentRect(); parent && !parent->IsActiveAndEnabled()) parent->PlaceWithAncestors();
    Place();
}

void RectTransform::Place() {
    // Settled once, so that a size that later passes through 0 does not change the anchors.
    shape.anchor = ResolvedAnchor();
    const RectTransform* parent = ParentRect();
    if (!parent)
        if (const Ref<Canvas> canvas = Self().Get<Canvas>(); canvas && canvas->space == CanvasSpace::Screen)
            return CoverScreen();

    const bool isArranged = IsArranged();
    const Rect anchors = isArranged ? AnchorsOf(Anchor::TopLeft) : Anchors();
    const Rect area = !parent ? Rect{} : isArranged ? parent->PlacedRect() : shape.margin.Inset(parent->PlacedRect());
    // In a parent 400 wide, anchors from 0 to 1 with margins of 10 give 380, and a size of -20
    // then leaves 360.
    placedSize = glm::max(area.Size() * anchors.Size() + shape.size, 0.0f);
    for (int axis : {0, 1})
        if (drivenSize[axis] >= 0) placedSize[axis] = drivenSize[axis];
    // The pivot's place within the span of the anchors: an area from -200 to 200, spanned fully
    // with pivot 0.5, gives 0.
    anchorPoint = area.min + area.Size() * (anchors.min + anchors.Size() * Pivot());
    SyncPosition();
}

void RectTransform::CoverScreen() {
    if (Self().IsTemplate()) {
        placedSize = Canvas::referenceSize;
        return;
    }
    const Vec2 screen = Screen::Size();
    // Size times scale is the screen again: 1920 pixels at a scale of 2 are 960 units.
    placedSize = screen / Canvas::ScaleFactor();
    Self().SetLocalScale(Vec3{Canvas::ScaleFactor()});
    Self().SetPosition({screen * Pivot(), 0});
    anchorPoint = placedAt = Self().LocalPosition();
    pos = placedPos = Vec2{0};
}

void RectTransform::SyncPosition() {
    const Vec3 local = Self().LocalPosition();
    // A direct move wins over `pos`: with the anchor point at 100, an object moved to 130 gets a
    // `pos` of 30. Otherwise the object follows `pos` and the anchor point, and keeps its z.
    if (Vec2(local) != placedAt) {
        placedAt = local;
        pos = placedAt - anchorPoint;
    } else if (const Vec2 wanted = anchorPoint + pos; wanted != placedAt) {
        placedAt = wanted;
        Self().SetLocalPosition({wanted, local.z});
    }
    placedPos = pos;
}

void RectTransform::LayOut() {
    // An arranged rectangle gets its size from above, so the walk has to start at the first one
    // that is not arranged.
    RectTransform* root = this;
    while (root->IsArranged()) root = root->ParentRect();
    root->PlaceWithAncestors();
    // Heights can depend on widths, as that of wrapped text does.
    for (int axis : {0, 1}) LayOutTree(root->Self(), axis);
    // That walk leaves out an inactive item.
    if (!Self().IsActiveSelf()) Place();
}

void RectTransform::LayOutTree(SceneObject& object, int axis) {
    if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
        Ref<SizedWidget> content = object.Get<SizedWidget>();
        if (content && !content->IsEnabled()) content = nullptr;
        // An arranged item keeps what its parent's layout imposed; clearing it here would undo
        // that.
        if (!rect->IsArranged())
            rect->drivenSize[axis] = content && content->Fits(axis) ? content->ContentSize(axis) : -1;
        rect->Place();
        // Copied after Place, which settles `Auto` in `shape`; an earlier copy would differ and
        // ask for another layout.
        rect->placedShape = rect->shape;
        rect->needsLayout = false;
        // Arranging needs the size just placed, and comes before the walk goes down to the
        // children.
        if (content) content->Arrange(axis);
    }
    for (SceneObject* child : object.Children())
        if (child->IsActiveSelf()) LayOutTree(*child, axis);
}

}  // namespace Velmora
