// Small numeric and plane-geometry helpers, and the text of a countdown. Angles are degrees.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/math.h"

namespace Velmora::MathUtility {

/// The endless line through two points.
struct Line {
    Vec2 p1, p2;
};
enum class DistanceCalcMode { XY, XZ, YZ, XYZ };
enum class TwoAxises { XY, XZ, YZ };

/// "01:05". The fraction is dropped, and the minutes go on past 59.
std::string SecondsToTimeString(float seconds);

/// From the x axis, in (-180, 180].
inline float ToAngle(Vec2 vector) { return std::atan2(vector.y, vector.x) * radiansToDegrees; }
inline float GetAngle(Vec2 from, Vec2 to) { return ToAngle(to - from); }
inline Vec2 ToVector2(float angle) { return {std::cos(angle * degreesToRadians), std::sin(angle * degreesToRadians)}; }

inline Vec2 NewVector2(float value) { return Vec2{value}; }
Vec2 NewVector2(Vec3 value, TwoAxises twoAxises);
inline Vec3 NewVector3(float value) { return Vec3{value}; }

inline Vec2 Clamp(Vec2 vector, Vec2 min, Vec2 max) {
    return {Velmora::Clamp(vector.x, min.x, max.x), Velmora::Clamp(vector.y, min.y, max.y)};
}
inline Vec2 Clamp(Vec2 vector, float min, float max) { return Clamp(vector, Vec2{min}, Vec2{max}); }

/// Both bounds are excluded.
inline bool IsBetween(float value, float min, float max) { return min < value && value < max; }
inline float Between(float min, float max, float ratio) { return Lerp(min, max, ratio); }
inline Vec3 Between(Vec2 min, Vec2 max, float ratio) { return {Lerp(min, max, ratio), 0}; }
inline Vec3 Between(Vec3 min, Vec3 max, float ratio) { return Lerp(min, max, ratio); }

float Distance(Vec3 a, Vec3 b, DistanceCalcMode mode);
/// Whether the square of half-side `posRadius` around `pos` overlaps the box. Touching is not enough.
bool IsIntersect(Vec2 pos, Vec2 otherPosMin, Vec2 otherPosMax, float posRadius);
inline std::pair<Vec2, Vec2> SortMinMax(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }
/// Nothing for lines that are parallel or the same.
std::optional<Vec2> GetIntersection(Line lineA, Line lineB);

/// The rule of three, xCurrent / xTotal = yCurrent / yTotal, solved for either x.
inline float CrossOpCurrent(float xTotal, float yCurrent, float yTotal) { return xTotal * yCurrent / yTotal; }
inline float CrossOpTotal(float xCurrent, float yCurrent, float yTotal) { return xCurrent * yTotal / yCurrent; }

/// The numbers without their common divisors. A list that holds 0 or less comes back as it is.
std::vector<int> GetRatio(std::vector<int> numbers);

}  // namespace Velmora::MathUtility
