// Amounts as the short text shown on screen: 999, 1.0K, 12.3K, 1.2M. The unit changes only at a full million, so the
// rounding forms can show "1000.0K".
#pragma once

#include <string>

namespace Velmora::ViewBaseCalculator {

/// To the nearest tenth of the unit, with ties to even.
std::string TranslateShortAmount(int number);
std::string TranslateShortAmount(float number);
/// Rounded down, for counters that must never show more than there is.
std::string TranslateShortAmountFloor(int number);
std::string TranslateShortAmountFloor(float number);
/// Whether the first amount, as shown, is at least the second.
bool IsViewedMoneyGreaterThanViewedRequire(int number1, int number2);

}  // namespace Velmora::ViewBaseCalculator
