// Small plain values that several parts of the game share.
#pragma once

#include "base/fields.h"

namespace Velmora {

struct MinMax {
    float min = 0;
    float max = 0;

    friend MinMax operator+(float offset, MinMax range) { return {range.min + offset, range.max + offset}; }
    /// The ends are not put back in order.
    friend MinMax operator-(float origin, MinMax range) { return {origin - range.min, origin - range.max}; }
    bool operator==(const MinMax&) const = default;
    void Describe(Fields& fields) { fields("min", min)("max", max); }
};

/// A whole number for each axis, such as the size of a stacking grid.
struct Vec3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Vec3Int&) const = default;
    void Describe(Fields& fields) { fields("x", x)("y", y)("z", z); }
};

namespace Vector2IntUtility {
/// The grid position that means no cell.
inline const Vec2Int MinusOne{-1, -1};
}  // namespace Vector2IntUtility

enum class BoolStatus { False, True, AsIs };

constexpr bool GetBool(BoolStatus status, bool defaultValue) {
    return status == BoolStatus::True || (status != BoolStatus::False && defaultValue);
}

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

}  // namespace Velmora
