// Spins and bobs an item that waits on the floor, where it can be seen.
#pragma once

#include "base/curve.h"
#include "engine/scene/behaviour.h"
#include "views/world/seen_spin.h"

namespace Velmora {

class FieldItemAnimator final : public Behaviour {
public:
    Ref<Transform> targetRotation;
    /// Degrees a second.
    int rotateSpeed = 55;
    Ref<Transform> targetFloating;
    float floatingDuration = 4;
    float floatingHeight = 0.5f;
    Curve floatingCurve;

    /// Starts both movements over.
    void PlayRotationAndFloatingAnimation();
    /// Ends the spin for good; the bob goes on.
    void StopAnimation();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { initialFloatingPosY = targetFloating->LocalPosition().y; }
    Routine RotationIE();
    Routine FloatingIE();

    float initialFloatingPosY = 0;
    Routine corRotation;
    Routine corFloating;
    SeenSpin shownSpin;
};

}  // namespace Velmora
