/*
 * Fills one shared label from a parameter, at once or after a delay, then plays its animation.
 * Since the label is shared, a delayed pop-up takes it over whenever its time comes.
 */
#include "views/hud/pop_up_canvas.h"

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "model/utility/routine_utility.h"

namespace Velmora {

void PopUpCanvas::ShowUI(const Parameter& parameter) {
    // The lambda copies the parameter, because the caller's reference may be gone when the delay
    // ends. The handle is not kept, so a later call does not cancel a waiting pop-up.
    if (parameter.delay > 0)
        RoutineUtility::StartDelay(this, parameter.delay, [this, parameter] { ShowUIModule(parameter); });
    else
        ShowUIModule(parameter);
}

void PopUpCanvas::ShowUIModule(const Parameter& parameter) {
    const bool hasIcon = static_cast<bool>(parameter.icon);
    const bool hasText = !parameter.text.empty();
    icon->Self().SetActive(hasIcon);
    icon->sprite = parameter.icon;
    text->Self().SetActive(hasText);
    text->color = parameter.textColor;
    text->SetText(parameter.text);
    // The icon's padding applies only when icon and text show together.
    layoutGroup->padding.left =
        static_cast<float>(hasIcon && hasText ? layoutPaddingLeftWithIcon : layoutPaddingLeftDefault);

    panel->SetAnchoredPosition(parameter.pos);
    panel->Self().SetLocalScale(Vec3{parameter.scale});
    // Starting at time 0 replays the state even if it is still running.
    panelAnimator->Play("show", 0, 0.0f);
}

void PopUpCanvas::Describe(Fields& fields) {
    fields("panelAnimator", panelAnimator)("panel", panel)("text", text)("icon", icon)("layoutGroup", layoutGroup);
    fields("layoutPaddingLeftDefault", layoutPaddingLeftDefault);
    fields("layoutPaddingLeftWithIcon", layoutPaddingLeftWithIcon);
}

}  // namespace Velmora
