// The model of a ridden vehicle. Its animator's "currentSpeed", from 0 to 1, turns the wheels.
#pragma once

#include <vector>

#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Animator;
class Renderer;

class VehicleRenderer final : public Behaviour {
public:
    /// The visible parts, which slide under the rider.
    Ref<Transform> renderersRoot;
    std::vector<Ref<Renderer>> renderers;
    Ref<Animator> animator;

    void Describe(Fields& fields) override {
        fields("renderersRoot", renderersRoot)("renderers", renderers)("animator", animator);
    }
};

}  // namespace Velmora
