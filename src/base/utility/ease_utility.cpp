/*
 * Turns a time into progress through a span, bends that progress with a curve and blends the two
 * end values by the result. An Ease stores the span with any callable; one built from an EaseType
 * wraps it in an Evaluator, which handles the ends itself and leaves Shape only the times between.
 */
#include "base/utility/ease_utility.h"

#include <stdexcept>

#include "base/math.h"

namespace Velmora::EaseUtility {
namespace {

float Square(float value) { return value * value; }

float Bounce(float x) {
    // A parabola with its lowest point, low, at middle / 2.75. As 7.5625 is 2.75 squared,
    // neighbouring arcs meet at 1: at x = 2 / 2.75 the second gives 0.25 + 0.75 and the third
    // 0.0625 + 0.9375.
    const auto arc = [x](float middle, float low) { return 7.5625f * Square(x - middle / 2.75f) + low; };
    if (x < 1 / 2.75f) return arc(0, 0);
    if (x < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (x < 2.5 / 2.75) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float ElasticBothWays(float p) {
    const float u = 20 * p;
    const float wave = std::sin((u - 11.125f) * (2 * pi / 4.5f)) / 2;
    // The halves meet at p = 0.5: u is 10, both powers are 1 and wave is -0.5, so each side gives
    // 0.5.
    return p < 0.5f ? -std::exp2(u - 10) * wave : std::exp2(10 - u) * wave + 1;
}

/// For a progress strictly between 0 and 1.
float Shape(EaseType type, float p) {
    constexpr float third = 2 * pi / 3;
    switch (type) {
        case EaseType::Linear: return p;
        case EaseType::Sine: return (1 - std::cos(pi * p)) / 2;
        case EaseType::SineIn: return 1 - std::cos(p * pi / 2);
        case EaseType::SineOut: return std::sin(p * pi / 2);
        case EaseType::Quad: return p < 0.5f ? 2 * p * p : 1 - Square(2 - 2 * p) / 2;
        case EaseType::QuadIn: return p * p;
        case EaseType::QuadOut: return 1 - Square(1 - p);
        case EaseType::Elastic: return ElasticBothWays(p);
        case EaseType::ElasticIn: return -std::exp2(10 * p - 10) * std::sin((10 * p - 10.75f) * third);
        case EaseType::ElasticOut: return std::exp2(-10 * p) * std::sin((10 * p - 0.75f) * third) + 1;
        case EaseType::Bounce: return p < 0.5f ? (1 - Bounce(1 - 2 * p)) / 2 : (1 + Bounce(2 * p - 1)) / 2;
        case EaseType::BounceIn: return 1 - Bounce(1 - p);
        case EaseType::BounceOut: return Bounce(p);
    }
    // Reached only when the value is none of the enumerators.
    throw std::invalid_argument("no such ease type");
}

}  // namespace

float Evaluator::operator()(EaseParameter parameter) const {
    const auto [timeStart, valueStart, timeEnd, valueEnd, timeNow] = parameter;
    // These two tests also cover a span of zero length, so the division below never has a zero
    // divisor.
    if (timeNow <= timeStart) return valueStart;
    if (timeNow >= timeEnd) return valueEnd;
    // Unclamped because the elastic curves swing below 0 or above 1.
    return LerpUnclamped(valueStart, valueEnd, Shape(type, (timeNow - timeStart) / (timeEnd - timeStart)));
}

Ease::Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, std::function<float(EaseParameter)> curve)
    : timeStart(timeStart),
      valueStart(valueStart),
      timeEnd(timeEnd),
      valueEnd(valueEnd),
      OnEvaluate(std::move(curve)) {}

Ease::Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, EaseType easeType)
    : Ease(timeStart, valueStart, timeEnd, valueEnd, Evaluator{easeType}) {}

Ease Ease::Factory::operator()(float timeStart, float valueStart, float timeEnd, float valueEnd) const {
    return {timeStart, valueStart, timeEnd, valueEnd, type};
}

}  // namespace Velmora::EaseUtility
