// Which pairs of colliders notice each other at all.
#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/collider_space.h"

namespace Velmora {

class MeetingRules {
public:
    void Apply(const PhysicsSettings& settings);
    /// Whether they give trigger calls or, when both are solid, contacts.
    bool CanMeet(const ColliderSpace::Entry& a, const ColliderSpace::Entry& b) const;

private:
    /// For each layer, one bit for each layer that it does not meet.
    using Matrix = std::array<uint32_t, 32>;

    Matrix ignored{};
    Matrix passing{};
};

}  // namespace Velmora
