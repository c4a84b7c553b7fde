/*
 * Solves each small problem on numbers, points and lines with one direct formula. The functions
 * keep no state. Distance flattens the difference of its points with NewVector2 before it takes
 * the length, and GetIntersection rests on Cross.
 */
#include "base/utility/math_utility.h"

#include <fmt/core.h>

#include <numeric>

namespace Velmora::MathUtility {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::string SecondsToTimeString(float seconds) {
    const int whole = TruncateToInt(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

Vec2 NewVector2(Vec3 value, TwoAxises twoAxises) {
    if (twoAxises == TwoAxises::XZ) return {value.x, value.z};
    if (twoAxises == TwoAxises::YZ) return {value.y, value.z};
    return {value.x, value.y};
}

float Distance(Vec3 a, Vec3 b, DistanceCalcMode mode) {
    switch (mode) {
        case DistanceCalcMode::XY: return Length(NewVector2(a - b, TwoAxises::XY));
        case DistanceCalcMode::XZ: return Length(NewVector2(a - b, TwoAxises::XZ));
        case DistanceCalcMode::YZ: return Length(NewVector2(a - b, TwoAxises::YZ));
        case DistanceCalcMode::XYZ: return Length(a - b);
    }
    return 0;
}

bool IsIntersect(Vec2 pos, Vec2 otherPosMin, Vec2 otherPosMax, float posRadius) {
    return glm::all(glm::greaterThan(pos + posRadius, otherPosMin)) &&
           glm::all(glm::lessThan(pos - posRadius, otherPosMax));
}

std::optional<Vec2> GetIntersection(Line lineA, Line lineB) {
    const Vec2 alongA = lineA.p1 - lineA.p2;
    const Vec2 alongB = lineB.p1 - lineB.p2;
    // For (0,0)-(2,2) and (0,2)-(2,0) the numerator is (-8,-8) and the divisor -8, which gives
    // (1,1). A divisor of 0, as for parallel lines, makes the result infinite or not a number, and
    // the check below turns that into nothing.
    const Vec2 point =
        (Cross(lineA.p1, lineA.p2) * alongB - alongA * Cross(lineB.p1, lineB.p2)) / Cross(alongA, alongB);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return point;
}

std::vector<int> GetRatio(std::vector<int> numbers) {
    // gcd(0, n) is n, so 0 is a neutral start: 6, 9, 3 lead to 3 and become 2, 3, 1.
    int divisor = 0;
    for (int number : numbers) {
        if (number <= 0) return numbers;
        divisor = std::gcd(divisor, number);
    }
    for (int& number : numbers) number /= divisor;
    return numbers;
}

}  // namespace Velmora::MathUtility
