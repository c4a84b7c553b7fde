/*
 * Builds and samples cubic Hermite curves, and lists their fields for the walks over content.
 */
#include "base/curve.h"

#include <algorithm>

#include "base/fields.h"

namespace Velmora {

void Curve::Key::Describe(Fields& fields) {
    fields("time", time)("value", value)("inTangent", inTangent)("outTangent", outTangent);
}

void Curve::Describe(Fields& fields) { fields("keys", keys); }

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    // Two keys at one time would divide by zero, so they get flat tangents.
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so the last of several keys at one time wins, and the span divided by below
    // stays above 0.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per unit of time, hence the factor span. Linear(0, 0, 2, 10) at time 1
    // gives 1.25 + 5 - 1.25 = 5.
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * from.outTangent +
           (3 * t2 - 2 * t3) * next->value + (t3 - t2) * span * next->inTangent;
}

}  // namespace Velmora
