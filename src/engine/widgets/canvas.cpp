#include "engine/widgets/canvas.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_kind.h"
#include "engine/widgets/widget_module.h"

namespace Velmora {

void Canvas::Describe(Fields& fields) {
    fields("space", space)("sortingOrder", sortingOrder)("faceCamera", faceCamera);
    fields("givesWay", givesWay)("precedence", precedence)("takesRoom", takesRoom);
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Vec2(Screen::Size()) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

// Asked of every canvas and everything shown each frame, and a sign stands deep in the scene. A running canvas hears of
// each change that could give it another root: it is moved, or a canvas above it comes or goes, which that one hears
// of.
const Canvas& Canvas::Root() const {
    if (!IsActiveAndEnabled()) return FindRoot();
    if (!root || rootFoundAt != treeChanges) {
        root = &FindRoot();
        rootFoundAt = treeChanges;
    }
    return *root;
}

const Canvas& Canvas::FindRoot() const {
    const Ref<SceneObject> parent = Self().Parent();
    const Canvas* outer = parent ? Around(*parent) : nullptr;
    return outer ? outer->FindRoot() : *this;
}

// By the kinds of the behaviours, which their types tell at once, where a cast would compare names for every behaviour
// on the way up.
const Canvas* Canvas::Around(const SceneObject& object) {
    for (const SceneObject* here = &object; here; here = here->Parent().Get())
        for (const std::unique_ptr<Behaviour>& behaviour : here->Behaviours())
            if (KindOf(*behaviour).isCanvas) return static_cast<const Canvas*>(behaviour.get());
    return nullptr;
}

void Canvas::OnCreated() {
    Widget::OnCreated();
    ++treeChanges;
}

void Canvas::OnEnabled() {
    ++treeChanges;
    Engine::Get<WidgetModule>().AddCanvas(*this);
    Watch();
    GetRectTransform().RequestLayout();
}

void Canvas::OnDisabled() { ++treeChanges; }

void Canvas::OnDestroyed() { ++treeChanges; }

void Canvas::OnParentChanged() { ++treeChanges; }

void Canvas::CheckForChanges() {
    if (space == CanvasSpace::Screen) {
        if (std::exchange(fittedScreen, Screen::Size()) != Screen::Size()) GetRectTransform().RequestLayout();
    } else if (faceCamera) {
        if (const Ref<Camera> camera = Camera::Main()) Self().SetRotation(camera->Self().Rotation());
    }
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Affect(WidgetState& state) const {
    state.alpha *= Clamp01(alpha);
    state.blocksRaycasts &= blocksRaycasts;
}

void Mask::Affect(WidgetState& state) const {
    const Rect bounds = state.mapping.Bounds(state.rect);
    state.clip = Intersection(state.clip, bounds);
    state.masks = Intersection(state.masks, bounds);
}

}  // namespace Velmora
