/*
 * One routine plays the whole fuse in two stages, first the pop-in and then the blinking, both
 * measured against the look that the renderer had on creation.
 */
#include "views/world/tnt_model_animator.h"

#include "engine/render/mesh_renderer.h"
#include "engine/time.h"

namespace Velmora {

void TNTModelAnimator::Describe(Fields& fields) {
    fields("mr", mr)("initialScaleCurve", initialScaleCurve)("initialScaleCurveDuration", initialScaleCurveDuration);
    fields("blinkColor", blinkColor)("blinkColorCurve", blinkColorCurve)("scaleIncrementCurve", scaleIncrementCurve);
}

void TNTModelAnimator::OnCreated() {
    initialColor = mr->emission;
    // Only x is kept and later written to all three axes, so the model is taken to be evenly
    // scaled.
    initialScale = mr->Self().LocalScale().x;
}

void TNTModelAnimator::PlayBlinkingAnimation(float duration) { StartRoutine(BlinkIE(duration)); }

Routine TNTModelAnimator::BlinkIE(float duration) {
    // A pooled explosive still has the glow with which it went off.
    mr->emission = initialColor;
    for (float time = 0; time < initialScaleCurveDuration; time += Time::DeltaTime()) {
        mr->Self().SetLocalScale(Vec3{initialScale * initialScaleCurve.Evaluate(time / initialScaleCurveDuration)});
        co_await NextFrame();
    }
    // The pop-in is part of the fuse: of 3 seconds, 0.2 go to it and 2.8 to blinking.
    const float blinkDuration = duration - initialScaleCurveDuration;
    for (float time = 0; time < blinkDuration; time += Time::DeltaTime()) {
        const float progress = time / blinkDuration;
        mr->emission = Lerp(initialColor, blinkColor, blinkColorCurve.Evaluate(progress)).WithAlpha(1);
        // This curve adds to the scale, whereas the pop-in curve multiplies it.
        mr->Self().SetLocalScale(Vec3{initialScale + scaleIncrementCurve.Evaluate(progress)});
        co_await NextFrame();
    }
}

}  // namespace Velmora
