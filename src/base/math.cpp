#include "base/math.h"

// For sincosf, which the C library declares there.
#include <math.h>

namespace Velmora {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : Vector(0);
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float Repeat(float value, float length) {
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

int TruncateToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

Vec2 Normalized(Vec2 vector) { return NormalizedOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return NormalizedOrZero(vector); }

float Angle(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * radiansToDegrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? noRotation : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quat Euler(Vec3 degrees) {
    // The turn about the up axis, then about the right axis and then about the forward axis, multiplied out: animation
    // writes rotations by their angles many times a frame, and the product of three turns, each with a sine and a
    // cosine of its own, cost nearly twice as much.
    Vec3 sine, cosine;
    for (int axis = 0; axis < 3; ++axis) ::sincosf(degrees[axis] * degreesToRadians * 0.5f, &sine[axis], &cosine[axis]);
    const Vec3 s = sine, c = cosine;
    return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
            c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding noise just below 0 must not read as 360.
    const auto wrapped = [](float angle) { return angle < -1e-3f ? angle + 360 : std::max(angle, 0.0f); };
    const Vec3 degrees = radians * radiansToDegrees;
    return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return noRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0))
        x = std::abs(z.y) > 0.9f ? Normalized(Axis::right - z * z.x) : Normalized(glm::cross(Axis::up, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float progress) { return glm::normalize(glm::slerp(from, to, Clamp01(progress))); }

float Angle(Quat a, Quat b) { return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * radiansToDegrees; }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Velmora
