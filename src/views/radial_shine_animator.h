// Keeps the rays behind a prize turning.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/time.h"

namespace Velmora {

class RadialShineAnimator final : public Behaviour {
public:
    /// Degrees a second.
    float rotateSpeed = 11;

    void Describe(Fields& fields) override { fields("rotateSpeed", rotateSpeed); }

private:
    void Update() override {
        Self().SetLocalRotation(Self().LocalRotation() * AngleAxis(rotateSpeed * Time::DeltaTime(), Axis::forward));
    }
};

}  // namespace Velmora
