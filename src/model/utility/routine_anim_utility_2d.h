// Routines that ease the x and y of a transform from where it is to a target. They leave z alone, and end one step
// short of the target.
#pragma once

#include "base/utility/ease_utility.h"
#include "engine/scene/behaviour.h"

namespace Velmora::RoutineAnimUtility2D {

/// Animates one of a transform's vectors.
struct Animation {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);

    /// The routine, not yet started.
    Routine operator()(Ref<Transform> transform, Vec2 target, float duration, EaseUtility::EaseType ease) const;
    /// Starts it on `owner` in place of `stopRoutine`, and without a transform on the owner's own.
    Routine operator()(Ref<Behaviour> owner, Vec2 target, float duration, Routine stopRoutine,
                       EaseUtility::EaseType ease, Ref<Transform> transform = {}) const;
};

inline constexpr Animation ScalingTo{&Transform::LocalScale, &Transform::SetLocalScale};
inline constexpr Animation MovingLocallyTo{&Transform::LocalPosition, &Transform::SetLocalPosition};
inline constexpr Animation MovingTo{&Transform::Position, &Transform::SetPosition};

}  // namespace Velmora::RoutineAnimUtility2D
