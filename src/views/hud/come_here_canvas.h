// The whistle button, which calls the miners back.
#pragma once

#include <functional>

#include "base/signal.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Button;

class ComeHereCanvas final : public Behaviour {
public:
    // Showing and hiding switch this button's object, not the canvas.
    Ref<Button> comeHereButton;
    // Raised on each click, once the animation has been started. SetupUI adds the handler.
    Signal<void()> OnClickComeHereButton;

    void SetupUI(bool show, std::function<void()> onClickComeHereButton);
    void ShowUI();
    void HideUI();
    void ClickComeHereButton();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
};

}  // namespace Velmora
