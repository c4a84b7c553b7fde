// Carries its object along a spline, once, at an even speed. It starts paused.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class SplineContainer;

class SplineFollower : public Behaviour {
public:
    Ref<SplineContainer> container;
    /// Seconds from one end to the other.
    float duration = 1;
    /// Whether the object is turned along the spline.
    bool faceForward = true;

    float ElapsedTime() const { return elapsedTime; }
    /// Places the object inside the call. The duration, or more, is the end.
    void SetElapsedTime(float seconds);
    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

    void Describe(Fields& fields) override;

private:
    void Update() override;

    float elapsedTime = 0;
    bool isPlaying = false;
};

}  // namespace Velmora
