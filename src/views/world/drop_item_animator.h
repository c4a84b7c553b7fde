// Bounces a drop off its stone and turns it slowly while it lies there, where it can be seen.
#pragma once

#include "base/curve.h"
#include "base/fields.h"
#include "engine/scene/behaviour.h"
#include "views/world/seen_spin.h"

namespace Velmora {

class DropItemAnimator final : public Behaviour {
public:
    bool useParentTransform = true;
    Ref<Transform> animatedTransform;
    Ref<Transform> targetRotation;
    /// Degrees a second.
    int rotateSpeed = defaultRotateSpeed;
    float bounceDuration = 1;
    Curve bounceXZCurve;
    float bounceYMax = 5;
    Curve bounceYCurve;
    /// The landing is off by this much in x and in z, to either side.
    float posRandomRange = 0.5f;
    Curve scaleCurve;

    /// Lands at the height at which it started.
    void PlayAnimationBounce(Vec3 endPos);
    /// Ends the spin; a bounce goes on.
    void StopAnimation();
    /// Ends the bounce where it is, for when something else has to move the drop.
    void StopBounce() { bounce.Stop(); }
    bool IsFinishedBouncing() const { return !bounce.IsRunning(); }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    static constexpr int defaultRotateSpeed = 55;

    void OnDisabled() override { StopBounce(); }
    Routine BounceIE(Vec3 endPos);
    Routine SpinIE();

    Routine bounce, spin;
    SeenSpin shownSpin;
};

}  // namespace Velmora
