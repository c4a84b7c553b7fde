/*
 * Fades a canvas group frame by frame, with one routine serving both directions.
 */
#include "views/fade_layer.h"

#include "engine/time.h"
#include "engine/widgets/canvas.h"

namespace Velmora {

void FadeLayer::ForceOverlay() {
    Self().SetActive(true);
    canvasGroup->alpha = 1;
}

Routine FadeLayer::FadeIn(float period) {
    co_await FadeTo(0, period);
    // Waits for the fade to finish, since hiding earlier would cut it short.
    Self().SetActive(false);
}

Routine FadeLayer::FadeOut(float period) { return FadeTo(1, period); }

Routine FadeLayer::FadeTo(float target, float period) {
    Self().SetActive(true);
    const float startAlpha = canvasGroup->alpha;
    // A period of zero still runs one pass, without dividing by it.
    for (float elapsed = 0; elapsed <= period;) {
        elapsed += Time::DeltaTime();
        canvasGroup->alpha = Lerp(startAlpha, target, period > 0 ? elapsed / period : 1);
        co_await NextFrame();
    }
    // Removes any overshoot of the last step.
    canvasGroup->alpha = target;
}

void FadeLayer::Describe(Fields& fields) { fields("canvasGroup", canvasGroup); }

}  // namespace Velmora
