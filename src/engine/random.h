// The game's random numbers, drawn from the host's source so that a seeded run repeats.
#pragma once

#include <cstdint>

#include "base/math.h"

namespace Velmora::Random {

uint32_t Bits();
/// 0 to 1.
float Value();
float Range(float low, float high);
/// Excludes `high`; `low` when they are equal.
int Range(int low, int high);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

}  // namespace Velmora::Random
