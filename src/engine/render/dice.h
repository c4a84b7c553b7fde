// Random numbers for looks alone. They are the same on every machine and never touch the game's own.
#pragma once

#include <cstdint>

#include "base/math.h"

namespace Velmora {

class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed) {}
    /// Places that agree to a hundredth of a unit give the same numbers.
    Dice(Vec3 place, uint32_t seed);

    /// 0 to 1.
    float Value();
    /// -1 to 1.
    float Signed() { return Value() * 2 - 1; }
    float Within(Vec2 range) { return range.x + (range.y - range.x) * Value(); }
    /// -1 to 1 on each axis.
    Vec3 InCube() { return {Signed(), Signed(), Signed()}; }
    Vec3 OnSphere();

private:
    uint32_t Next();

    uint32_t state;
};

}  // namespace Velmora
