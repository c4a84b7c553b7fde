// The opaque layer that hides the game scene while it sets itself up and before it is reloaded.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class CanvasGroup;

class FadeLayer final : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;

    void ForceOverlay();
    /// Uncovers the scene, from the present opacity, and then hides the layer.
    Routine FadeIn(float period);
    /// Covers the scene.
    Routine FadeOut(float period);

    void Describe(Fields& fields) override;

private:
    Routine FadeTo(float target, float period);
};

}  // namespace Velmora
