/*
 * Finds places on a Catmull-Rom curve by distance. KnotIndexAt turns progress into a fractional
 * knot index by means of a table of measured distances, LocalPoint works out the curve there, and
 * the object's transform takes it to the world. Clear and AddKnot empty the table, which the next
 * lookup then measures again.
 */
#include "engine/animation/spline_container.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "base/fields.h"

namespace Velmora {
namespace {

constexpr float stepsBetweenKnots = 16;

}  // namespace

void SplineContainer::Describe(Fields& fields) { fields("knots", knots); }

void SplineContainer::Clear() {
    knots.clear();
    distances.clear();
}

void SplineContainer::AddKnot(Vec3 localPosition) {
    knots.push_back(localPosition);
    distances.clear();
}

Vec3 SplineContainer::LocalPoint(float knotIndex) const {
    const int last = static_cast<int>(knots.size()) - 1;
    // Needs two knots or more. With four, index 3 falls in the span from 2 with a fraction of 1,
    // which is the last knot.
    const int index = Clamp(FloorToInt(knotIndex), 0, last - 1);
    const Vec3 from = knots[index];
    const Vec3 to = knots[index + 1];
    // Beyond its ends the line goes straight on.
    const Vec3 before = index > 0 ? knots[index - 1] : from * 2.0f - to;
    const Vec3 after = index + 1 < last ? knots[index + 2] : to * 2.0f - from;
    return glm::catmullRom(before, from, to, after, Clamp01(knotIndex - index));
}

float SplineContainer::KnotIndexAt(float progress) const {
    if (distances.empty()) {
        distances.push_back(0);
        // Three knots give 32 steps, so 33 distances with the leading 0.
        for (float step = 1; step <= (knots.size() - 1) * stepsBetweenKnots; ++step)
            distances.push_back(distances.back() + Distance(LocalPoint((step - 1) / stepsBetweenKnots),
                                                            LocalPoint(step / stepsBetweenKnots)));
    }
    const float distance = Clamp01(progress) * distances.back();
    // Leaving out the first and last entries keeps both next[-1] and *next valid, even at progress
    // 0 and 1.
    const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
    return (next - distances.begin() - 1 + InverseLerp(next[-1], *next, distance)) / stepsBetweenKnots;
}

Vec3 SplineContainer::EvaluatePosition(float progress) const {
    if (knots.size() < 2) return Self().TransformPoint(knots.empty() ? Vec3{0} : knots.front());
    return Self().TransformPoint(LocalPoint(KnotIndexAt(progress)));
}

Vec3 SplineContainer::EvaluateTangent(float progress) const {
    if (knots.size() < 2) return Vec3{0};
    const float knotIndex = KnotIndexAt(progress);
    // At an end one of the two points is clamped to the knot, and the other still gives the
    // direction.
    const Vec3 along = LocalPoint(knotIndex + 0.01f) - LocalPoint(knotIndex - 0.01f);
    // A w of 0 keeps the object's position out of the direction.
    return Normalized(Vec3(Self().WorldMatrix() * Vec4(along, 0)));
}

}  // namespace Velmora
