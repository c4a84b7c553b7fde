/*
 * Passes requests straight on to a transform, animator, canvas group or image. It keeps no state
 * of its own, but the references a call uses must be set beforehand, as none is checked for null.
 */
#include "views/world/minecart_action_area_canvas.h"

#include "base/fields.h"
#include "engine/animation/animator.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace Velmora {

void MinecartActionAreaCanvas::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup)("descPanel", descPanel)("rideBarCanvasParent", rideBarCanvasParent);
    fields("rideBarAnimator", rideBarAnimator)("rideBar", rideBar);
}

// Mode 1 gives 90: the prompt lies flat, turned by -90, and both children turn by 90 to cancel it.
// A value outside 0 to 3 changes nothing.
void MinecartActionAreaCanvas::Face(FaceMode faceMode) {
    const int angle = 90 * static_cast<int>(faceMode);
    if (angle < 0 || angle >= 360) return;
    Self().SetLocalEulerAngles({90, 0, -angle});
    descPanel->SetLocalEulerAngles({0, 0, angle});
    rideBarCanvasParent->SetLocalEulerAngles({0, 0, angle});
}

void MinecartActionAreaCanvas::PlayAnimation(AnimationMode animationMode) {
    Self().Get<Animator>()->SetInteger("int_mode", static_cast<int>(animationMode));
}

void MinecartActionAreaCanvas::SetAlpha(float alpha) { canvasGroup->alpha = alpha; }
void MinecartActionAreaCanvas::ShowFill() { rideBarAnimator->SetBool("boo_show", true); }
void MinecartActionAreaCanvas::HideFill() { rideBarAnimator->SetBool("boo_show", false); }
void MinecartActionAreaCanvas::SetFill(float fillAmount) { rideBar->fillAmount = Clamp01(fillAmount); }

}  // namespace Velmora
