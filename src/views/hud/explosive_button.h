// The TNT button with the stock on it. It places a charge, or asks for more when there is none.
#pragma once

#include "base/signal.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Animator;
class Button;
class Text;

class ExplosiveButton final : public Behaviour {
public:
    /// The animator's "int_mode".
    enum class ButtonMode { Hidden = -1, Enabled, Disabled, Zero };

    Ref<Text> countText;
    ButtonMode buttonMode = ButtonMode::Enabled;
    Signal<void()> OnClicked, OnClickedWhenZero;

    void UpdateUI(int explosiveCount);
    void ShowUI();
    void ZeroExplosiveUI() { SetMode(ButtonMode::Zero); }
    void DisableUI() { SetMode(ButtonMode::Disabled); }
    void HideUI();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void SetMode(ButtonMode mode);
    void Click();

    Ref<Button> button;
    Ref<Animator> animator;
};

}  // namespace Velmora
