// Turns a vehicle's axles by the distance that it travels, and throws sparks while it moves.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class ParticleSystem;

class RollingWheels final : public Behaviour {
public:
    std::vector<Ref<Transform>> axles;
    float radius = 0.3f;
    Ref<ParticleSystem> sparks;

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    std::optional<Vec3> lastPosition;
    float angle = 0;
    bool wasMoving = false;
};

}  // namespace Velmora
