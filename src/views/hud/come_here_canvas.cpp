/*
 * Shows or hides the whistle button and passes its clicks on to the callback given in SetupUI,
 * after starting the button's animation.
 */
#include "views/hud/come_here_canvas.h"

#include "base/fields.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"

namespace Velmora {

void ComeHereCanvas::OnCreated() { comeHereButton->onClick.Add(this, &ComeHereCanvas::ClickComeHereButton); }

void ComeHereCanvas::SetupUI(bool show, std::function<void()> onClickComeHereButton) {
    comeHereButton->Self().SetActive(show);
    OnClickComeHereButton.Add(this, std::move(onClickComeHereButton));
}

void ComeHereCanvas::ShowUI() { comeHereButton->Self().SetActive(true); }

void ComeHereCanvas::HideUI() { comeHereButton->Self().SetActive(false); }

void ComeHereCanvas::ClickComeHereButton() {
    // Starting at time 0 lets a quick second click replay the animation from its beginning.
    comeHereButton->Self().Get<Animator>()->Play("tweet", Animator::anyLayer, 0);
    OnClickComeHereButton();
}

void ComeHereCanvas::Describe(Fields& fields) { fields("comeHereButton", comeHereButton); }

}  // namespace Velmora
