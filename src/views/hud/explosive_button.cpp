/*
 * Keeps the button's look, its clickability and the meaning of a click in step through one mode.
 * The stock picks the mode, and a click then raises one of two signals by it.
 */
#include "views/hud/explosive_button.h"

#include "base/fields.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Velmora {

void ExplosiveButton::OnCreated() {
    button = Self().Get<Button>();
    animator = Self().Get<Animator>();
    button->onClick.Add(this, &ExplosiveButton::Click);
}

void ExplosiveButton::UpdateUI(int explosiveCount) {
    countText->text = std::to_string(explosiveCount);
    // An empty stock changes only the mode and does not switch the object on, so a hidden button
    // stays hidden.
    if (explosiveCount <= 0)
        ZeroExplosiveUI();
    else
        ShowUI();
}

void ExplosiveButton::ShowUI() {
    Self().SetActive(true);
    SetMode(ButtonMode::Enabled);
}

void ExplosiveButton::HideUI() {
    Self().SetActive(false);
    button->interactable = false;
}

void ExplosiveButton::SetMode(ButtonMode mode) {
    buttonMode = mode;
    animator->SetInteger("int_mode", static_cast<int>(mode));
    // Zero stays clickable, since that click is what asks for more.
    button->interactable = mode != ButtonMode::Disabled;
}

void ExplosiveButton::Click() {
    if (buttonMode == ButtonMode::Enabled) {
        animator->Play("click_explode", Animator::anyLayer, 0);
        OnClicked();
    } else if (buttonMode == ButtonMode::Zero) {
        animator->Play("click_zero", Animator::anyLayer, 0);
        OnClickedWhenZero();
    }
}

void ExplosiveButton::Describe(Fields& fields) { fields("countText", countText); }

}  // namespace Velmora
