// The values that an animator is giving its properties. A property's rest value is the one it had when the animator
// took it over, and it gets that back when no state drives it any more; in between, others are free to change it.
#pragma once

#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animator_controller.h"

namespace Velmora {

class AnimatorPose {
public:
    /// A property's value at the start of a cross-fade; none when it was at rest.
    struct Held {
        int property;
        std::optional<Vec4> value;
    };

    AnimatorPose(SceneObject& root, const AnimatorController& controller);

    /// Lays a motion's clip, at a normalised time, over what lower layers gave. `nextWeight` mixes the next motion in.
    void Add(const AnimatorState& state, int motion, float nextWeight, double time);
    void FadeFrom(const std::vector<Held>& held, float progress);
    /// Writes what was added since the last call to the objects.
    void Commit();

    /// Notes the present values of the properties in `held`, and of those that `state` drives, for a cross-fade.
    void Hold(const AnimatorState& state, std::vector<Held>& held) const;

private:
    struct Slot {
        AnimatedProperty property;
        Vec4 rest{0};
        Vec4 value{0};
        /// What the second of two mixed motions gives.
        Vec4 other{0};
        bool isDriven = false;
        bool wasDriven = false;
    };

    Slot* Drive(int property);
    void ApplyMotion(const AnimatorState& state, int motion, double time, Vec4 Slot::* into);

    std::vector<Slot> slots;
};

}  // namespace Velmora
