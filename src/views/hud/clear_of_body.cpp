#include "views/hud/clear_of_body.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_state.h"
#include "views/world/body_sight.h"
#include "views/world/hud_framing.h"
#include "views/world/keep_in_sight.h"

namespace Velmora {
void ClearOfBody::Describe(Fields& fields) { fields("rise", rise)("margin", margin); }

void ClearOfBody::OnCreated() {
    if (const Ref<RectTransform> rect = Self().Get<RectTransform>()) home = rect->AnchoredPosition();
}

void ClearOfBody::LateUpdate() {
    // A faded-out label hides nothing, and keeps its place until it shows again.
    if (const Ref<CanvasGroup> group = Self().GetInParent<CanvasGroup>(); group && group->alpha <= 0) return;
    if (const Ref<RectTransform> rect = Self().Get<RectTransform>())
        rect->SetAnchoredPosition(home + Vec2{0, Needed()});
}

float ClearOfBody::Needed() const {
    const Ref<Transform> body = KeepInSight::KeptBody();
    const Ref<Camera> camera = Camera::Main();
    const Ref<RectTransform> rect = Self().Get<RectTransform>();
    if (!body || !camera || !rect || rect->Height() <= 0) return 0;
    const std::optional<Rect> seen = BodySight::ScreenBox(*body, *camera);
    if (!seen) return 0;

    // Pixels to the label's unit, as the canvas and any panel around it scale it.
    Rect label = rect->ScreenRect();
    const float unit = label.Size().y / rect->Height();
    if (unit <= 0) return 0;
    const float moved = (rect->AnchoredPosition().y - home.y) * unit;
    label.min.y -= moved;
    label.max.y += rise * unit - moved;
    const float room = margin * unit;
    const Rect around{seen->min - room, seen->max + room};
    if (IsEmpty(Intersection(label, around))) return 0;

    // The top of the free view as the framing last measured it: measuring it anew walks the whole interface, and a
    // label that meets the body would do so in every frame.
    float top = static_cast<float>(Screen::Height());
    if (const Ref<HudFraming> framing = camera->Self().Get<HudFraming>()) {
        const std::optional<Rect> free = framing->Measured();
        top = (free ? *free : HudFraming::FreeRect(framing->ignored, framing->reach, framing->largest)).max.y;
    }
    const float up = around.max.y - label.min.y;
    if (label.max.y + up <= top) return up / unit;
    return (around.min.y - label.max.y) / unit;
}

}  // namespace Velmora
