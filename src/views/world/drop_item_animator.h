// Bounces a drop off its stone and turns it slowly while it lies there. The turn is drawn only (`MeshRenderer::Spin`):
// dozens of drops may lie about a floor, and a turn made by moving each of them in every frame cost more than the
// rest of a drop's life.
#pragma once

#include "base/curve.h"
#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class DropItemAnimator final : public Behaviour {
public:
    bool useParentTransform = true;
    Ref<Transform> animatedTransform;
    /// What turns, which draws the drop's mesh.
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
    void SetSpin(float degreesPerSecond);

    Routine bounce;
};

}  // namespace Velmora
