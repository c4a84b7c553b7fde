// The clocks of the running game. Scaled time follows the time scale; frames and tasks go on when that is 0.
#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace Velmora::Time {

inline constexpr float fixedDeltaTime = 0.02f;

/// The fixed step, while one is running.
float DeltaTime();
float UnscaledDeltaTime();
/// Scaled seconds since the start.
double Elapsed();
double UnscaledElapsed();
int64_t FrameCount();
float Scale();
/// Takes effect from the next frame. Throws for a negative scale.
void SetScale(float scale);
/// The local wall clock.
DateTime Now();
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Velmora::Time
