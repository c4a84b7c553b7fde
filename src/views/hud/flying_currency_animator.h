// The flight of a reward's icons: they burst out around a point, then fly to a counter and vanish. Times are scaled
// seconds and radii are canvas units. A flight ends early when its icon is destroyed.
#pragma once

#include "base/curve.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Sprite;

namespace FlyingCurrencyAnimator {

/// One reward's icons.
struct Flock {
    Ref<SceneObject> iconTemplate;
    /// Null keeps the template's picture.
    Ref<Sprite> sprite;
    int count = 0;
    Ref<Transform> from;
    Ref<Transform> to;
    float radius = 0;
    float duration = 0;
};

/// Makes the icons below the owner, which runs their flights, and gives them.
std::vector<Ref<SceneObject>> Launch(Ref<Behaviour> owner, const Flock& flock);

/// The whole flight of one icon. Icons fan out by their index.
Routine PlayFlyingAnimations(Ref<Behaviour> owner, Ref<Transform> icon, Vec3 initialPos, float initialRadiusPos,
                             int targetIndex, float duration, Ref<Transform> targetPos);
Routine PlayAnimationGetsBigInRadius(Ref<Transform> icon, float radius, int index, float duration);
/// Destroys the icon at its end.
Routine PlayAnimationFlyToTarget(Ref<Transform> icon, Ref<Transform> targetPos, float delay, float duration);
/// Holds the first value for half of the time, then eases to the second.
Curve CreateHalfEaseOut(float startTime, float startValue, float endTime, float endValue);

}  // namespace FlyingCurrencyAnimator
}  // namespace Velmora
