// Vectors, rotations and the small sums that game code leans on. Space is left-handed: x right, y up, z forward, and a
// yaw of 90 degrees turns +z to +x. Angles are degrees. Nothing here yields NaN for a zero vector.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

namespace Axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace Axis

inline const Quat noRotation{1, 0, 0, 0};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Unlike `std::clamp`, tolerates crossed bounds: the lower one is tested first.
template <class T>
T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}
template <class T>
T Lerp(const T& from, const T& to, float progress) {
    return LerpUnclamped(from, to, Clamp01(progress));
}
inline float Lerp(float from, float to, float progress) { return Lerp<float>(from, to, progress); }
/// Clamped to 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps into 0..length.
float Repeat(float value, float length);

/// Conversions to int saturate, and NaN gives 0. Rounding sends halves to the even neighbour.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
inline int SaturateToInt(int64_t value) { return static_cast<int>(Clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
inline int SaturatingAdd(int a, int b) { return SaturateToInt(int64_t{a} + b); }
inline int SaturatingMultiply(int a, int b) { return SaturateToInt(int64_t{a} * b); }

inline float SqrLength(Vec2 vector) { return glm::dot(vector, vector); }
inline float SqrLength(Vec3 vector) { return glm::dot(vector, vector); }
inline float Length(Vec2 vector) { return glm::length(vector); }
inline float Length(Vec3 vector) { return glm::length(vector); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline Vec3 WithY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
/// The unsigned angle between two directions.
float Angle(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points +z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);
/// Clamped, by the shorter way.
Quat Slerp(Quat from, Quat to, float progress);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Velmora
