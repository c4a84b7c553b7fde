/*
 * Shows a currency amount, either at once or by counting up or down over several frames, and plays
 * the matching panel animations. The coin and token canvases build on this shared behaviour.
 */
#include "views/hud/currency_canvases.h"

#include "base/utility/view_base_calculator.h"
#include "engine/animation/animator.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "model/display/sorting_order.h"

namespace Velmora {

void ACurrencyCanvas::ShowUI() { panelAnimator->Self().SetActive(true); }

void ACurrencyCanvas::HideUI() { panelAnimator->Self().SetActive(false); }

void ACurrencyCanvas::UpdateUI(int initialCount, int newCount, bool playBeat, bool isLerp) {
    // A count still running would overwrite the new amount in the next frame.
    corLerpText.Stop();
    if (isLerp)
        corLerpText = StartRoutine(LerpText(initialCount, newCount, UPDATE_DURATION));
    else
        SetText(newCount, playBeat);
}

void ACurrencyCanvas::PlayAnimationIncrease(int increment) {
    marginText->text = INCREASE_PREFIX + ViewBaseCalculator::TranslateShortAmount(increment);
    // Plays on its own layer from the beginning, so a quick second gain restarts it.
    panelAnimator->Play("increase", LAYER_MARGIN, 0.0f);
}

void ACurrencyCanvas::SetText(int count, bool playBeat) {
    countText->text = ViewBaseCalculator::TranslateShortAmountFloor(count);
    if (playBeat) panelAnimator->Play("beat");
}

Routine ACurrencyCanvas::LerpText(int initialCount, int newCount, float duration) {
    // Subtracting as double avoids integer overflow between distant amounts.
    const double change = static_cast<double>(newCount) - initialCount;
    for (float time = 0; time < duration; time += Time::DeltaTime()) {
        // Halfway from 100 to 200 this shows 150, and the beat plays at each step.
        SetText(TruncateToInt(initialCount + time / duration * change), true);
        co_await NextFrame();
    }
    // The loop ends before the full duration is drawn, so the exact amount is set here.
    SetText(newCount, true);
}

void ACurrencyCanvas::Describe(Fields& fields) {
    fields("panelAnimator", panelAnimator)("icon", icon)("countText", countText)("marginText", marginText);
}

void CoinCanvas::ShowUI() {
    Self().Get<Canvas>()->sortingOrder = SORTING_ORDER_MOST_FRONT;
    ACurrencyCanvas::ShowUI();
}

void TokenCanvas::OnCreated() {
    addButton->onClick.Add(this, [this] { OnClickAddButton(); });
}

void TokenCanvas::Describe(Fields& fields) {
    // The base fields must be described too, or the shared references would be left out.
    ACurrencyCanvas::Describe(fields);
    fields("addButton", addButton);
}

}  // namespace Velmora
