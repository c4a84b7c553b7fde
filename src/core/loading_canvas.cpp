/*
 * Plays the fade clips through the animator and holds the awaiting caller for the length of the
 * clip, so a scene can be swapped while the canvas covers it.
 */
#include "core/loading_canvas.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"

namespace Velmora::Core {

Task<> LoadingCanvas::FadeIn() {
    Self().SetActive(true);
    animator->Play("FadeIn");
    co_await WaitSeconds(fadeinAnimation->length);
}

Task<> LoadingCanvas::FadeOut() {
    animator->Play("FadeOut");
    co_await WaitSeconds(fadeoutAnimation->length);
    // Switched off only after the wait, as an earlier switch would cut the fade short.
    Self().SetActive(false);
}

void LoadingCanvas::Describe(Fields& fields) {
    fields("animator", animator)("progressSlider", progressSlider)("debugProgressText", debugProgressText);
    fields("fadeinAnimation", fadeinAnimation)("fadeoutAnimation", fadeoutAnimation);
}

}  // namespace Velmora::Core
