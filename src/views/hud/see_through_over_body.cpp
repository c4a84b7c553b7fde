/*
 * Each frame, eases the picture's alpha towards the value wanted for its overlap with the kept
 * body. The authored alpha is read once at creation, before any fade changes it, and is what the
 * picture returns to.
 */
#include "views/hud/see_through_over_body.h"

#include <cmath>
#include <utility>

#include "base/fields.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_state.h"
#include "views/world/body_sight.h"
#include "views/world/keep_in_sight.h"

namespace Velmora {
void SeeThroughOverBody::Describe(Fields& fields) { fields("over", over)("easing", easing); }

void SeeThroughOverBody::OnCreated() {
    if (const Ref<CanvasGroup> group = Self().Get<CanvasGroup>()) authored = group->alpha;
}

void SeeThroughOverBody::OnEnabled() { isShownAnew = true; }

void SeeThroughOverBody::LateUpdate() {
    const Ref<CanvasGroup> group = Self().Get<CanvasGroup>();
    if (!group) return;
    // Shown anew where the finger went down, which is after it was switched on.
    const float step =
        std::exchange(isShownAnew, false) ? 1 : 1 - std::exp2(-Time::UnscaledDeltaTime() / std::max(easing, 1e-3f));
    // With an easing of 0.05 s, a frame of 0.05 s gives a step of 0.5, so alpha goes from 1 to 0.6
    // on its way to 0.2. A step of 1 lands at once.
    group->alpha = Lerp(group->alpha, Wanted(), step);
}

float SeeThroughOverBody::Wanted() const {
    const Ref<Transform> body = KeepInSight::KeptBody();
    const Ref<Camera> camera = Camera::Main();
    const Ref<RectTransform> rect = Self().Get<RectTransform>();
    // With no body or camera to compare against, the picture keeps its authored look.
    if (!body || !camera || !rect) return authored;
    const std::optional<Rect> seen = BodySight::ScreenBox(*body, *camera);
    return seen && !IsEmpty(Intersection(rect->ScreenRect(), *seen)) ? over : authored;
}

}  // namespace Velmora
