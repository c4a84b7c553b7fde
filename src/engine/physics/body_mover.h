// Takes a body through one fixed step: it moves by its velocity and is then pushed out of what it ran into.
// Contacts are resolved by position, the deepest first. Along a row of boxes the deepest is always the flat face, and
// leaving that also clears the next box's corner, so seams are never felt, as they are with a velocity solver.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/meeting_rules.h"

namespace Velmora {

class BodyMover {
public:
    BodyMover(ColliderSpace& space, const MeetingRules& rules) : space(space), rules(rules) {}

    void Step(Rigidbody& body);

private:
    /// One of the body's solid colliders, and another that it may meet in this step.
    struct Pair {
        int own;
        int other;
        /// The body's part of the way apart: 1 against what cannot be pushed.
        float share;
    };

    void FindPairs(Rigidbody& body, float travel);
    std::optional<Penetration> PenetrationOf(const Pair& pair, const Rigidbody& body, Vec3 moved) const;
    Vec3 PushOut(Rigidbody& body, Vec3 moved) const;

    ColliderSpace& space;
    const MeetingRules& rules;
    std::vector<Pair> pairs;
};

}  // namespace Velmora
