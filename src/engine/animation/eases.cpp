/*
 * Easing curves as plain functions from progress to share covered, kept in a small table that
 * EaseNamed searches by name.
 */
#include "engine/animation/eases.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/math.h"

namespace Velmora {
namespace {

float Cubic(float t) { return t * t * t; }
// Dips below zero before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
// The swing has not quite died away at t = 1, so the end is set to exactly 1.
float Elastic(float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 20 * pi / 3); }

// Four parabolas that meet at 1: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
float Bounce(float t) {
    const auto arc = [t](float middle, float low) {
        return 7.5625f * Clamp01(std::pow(t - middle / 2.75f, 2.0f)) + low;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

constexpr std::pair<std::string_view, EaseFunction> eases[] = {
    {"smooth", nullptr},
    {"linear", [](float t) { return t; }},
    {"step", [](float t) { return t < 1 ? 0.0f : 1.0f; }},
    {"in", Cubic},
    {"out", [](float t) { return 1 - Cubic(1 - t); }},
    {"in-out", [](float t) { return t < 0.5f ? 4 * Cubic(t) : 1 - 4 * Cubic(1 - t); }},
    {"in-back", Back},
    {"out-back", [](float t) { return 1 - Back(1 - t); }},
    {"elastic", Elastic},
    {"bounce", Bounce},
};

}  // namespace

EaseFunction EaseNamed(std::string_view name) {
    for (const auto& [known, ease] : eases)
        if (known == name) return ease;
    throw std::runtime_error(fmt::format("there is no ease \"{}\"", name));
}

}  // namespace Velmora
