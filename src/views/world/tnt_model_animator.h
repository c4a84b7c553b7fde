// The look of a placed explosive: it pops in, then blinks and swells until it goes off.
#pragma once

#include "base/color.h"
#include "base/curve.h"
#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class MeshRenderer;

class TNTModelAnimator final : public Behaviour {
public:
    Ref<MeshRenderer> mr;
    Curve initialScaleCurve;
    float initialScaleCurveDuration = 0.2f;
    Color blinkColor;
    /// These two run over the rest of the fuse.
    Curve blinkColorCurve;
    Curve scaleIncrementCurve;

    void PlayBlinkingAnimation(float duration);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    Routine BlinkIE(float duration);

    Color initialColor;
    float initialScale = 1;
};

}  // namespace Velmora
