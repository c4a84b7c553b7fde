/*
 * Scales an amount to tenths of its unit, rounds those to a whole number and prints them with one
 * decimal. The public functions differ only in the rounding they pass to Shorten and in how they
 * prepare the number.
 */
#include "base/utility/view_base_calculator.h"

#include <fmt/core.h>

#include <cmath>

namespace Velmora::ViewBaseCalculator {
namespace {

enum class Rounding { Nearest, Down };

template <class Number>
std::string Shorten(Number number, Rounding rounding) {
    if (number < 1000) return fmt::format("{}", number);
    const bool isMillions = number >= 1'000'000;
    // 12,345 becomes 123.45 tenths, then 123, and is shown as 12.3K. Rounding here leaves the
    // formatter nothing to round, so Down stays down.
    const float tenths = static_cast<float>(number) / (isMillions ? 100'000.0f : 100.0f);
    const float rounded = rounding == Rounding::Nearest ? std::nearbyint(tenths) : std::floor(tenths);
    return fmt::format("{:.1f}{}", rounded / 10, isMillions ? 'M' : 'K');
}

}  // namespace

std::string TranslateShortAmount(int number) { return Shorten(number, Rounding::Nearest); }

std::string TranslateShortAmount(float number) {
    // First to hundredths as a two-decimal text would show them, halves away from zero. The product is exact in double.
    return Shorten(static_cast<float>(std::round(double{number} * 100) / 100), Rounding::Nearest);
}

std::string TranslateShortAmountFloor(int number) { return Shorten(number, Rounding::Down); }

std::string TranslateShortAmountFloor(float number) { return Shorten(number, Rounding::Down); }

bool IsViewedMoneyGreaterThanViewedRequire(int number1, int number2) {
    // 1,960 passes against 2,000, since both are shown as 2.0K.
    return number1 >= number2 || TranslateShortAmount(number1) == TranslateShortAmount(number2);
}

}  // namespace Velmora::ViewBaseCalculator
