/*
 * Update adds the frame's time and passes it to SetElapsedTime, which places the object and can
 * also be called directly.
 */
#include "engine/animation/spline_follower.h"

#include "base/fields.h"
#include "engine/animation/spline_container.h"
#include "engine/time.h"

namespace Velmora {

void SplineFollower::Describe(Fields& fields) {
    fields("container", container)("duration", duration)("faceForward", faceForward);
}

void SplineFollower::SetElapsedTime(float seconds) {
    elapsedTime = Clamp(seconds, 0.0f, duration);
    if (!container || container->Knots().empty()) return;

    // A duration of 0 goes straight to the end.
    const float progress = duration > 0 ? elapsedTime / duration : 1;
    Self().SetPosition(container->EvaluatePosition(progress));
    if (faceForward) Self().SetRotation(LookRotation(container->EvaluateTangent(progress)));
}

void SplineFollower::Update() {
    if (!isPlaying) return;
    SetElapsedTime(elapsedTime + Time::DeltaTime());
    // Play at the end lasts for one update, since nothing rewinds the time.
    isPlaying = elapsedTime < duration;
}

}  // namespace Velmora
