/*
 * Checks the small numeric helpers: shortened amounts, plane geometry, ranges, easing curves and
 * colours. Most are plain functions, so the tests compare results with values worked out by hand,
 * chosen at ties, bounds and degenerate input. Exact comparison is used where the result has to
 * hit a value, and a tolerance where rounding is expected.
 */
#include <gmock/gmock.h>

#include "base/utility/color_utility.h"
#include "base/utility/ease_utility.h"
#include "base/utility/math_utility.h"
#include "base/utility/value_types.h"
#include "base/utility/view_base_calculator.h"

namespace Velmora {
namespace {

TEST(ShortAmount, RoundsTiesToEvenOrDownAndChangesUnitOnlyAtAMillion) {
    using namespace ViewBaseCalculator;
    // Integers from 1000 up get one decimal and a unit. A tie goes to the even digit: 1050 is
    // 1.05K and gives 1.0K, 1150 is 1.15K and gives 1.2K. The unit is chosen before rounding, so
    // 999'950 reads 1000.0K and not 1.0M. Negative amounts are not shortened.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-5000, "-5000", "-5000"},      {999, "999", "999"},
        {1000, "1.0K", "1.0K"},         {1050, "1.0K", "1.0K"},
        {1051, "1.1K", "1.0K"},         {1150, "1.2K", "1.1K"},
        {999'950, "1000.0K", "999.9K"}, {1'000'000, "1.0M", "1.0M"},
        {1'350'000, "1.4M", "1.3M"},    {INT32_MAX, "2147.5M", "2147.4M"},
    };
    for (auto [amount, rounded, floored] : cases) {
        EXPECT_EQ(TranslateShortAmount(amount), rounded);
        EXPECT_EQ(TranslateShortAmountFloor(amount), floored);
    }
    // Fractional amounts are rounded to two decimals before the unit is chosen, so this one
    // becomes 1000 and then 1.0K.
    EXPECT_EQ(TranslateShortAmount(999.996f), "1.0K");
    // 1.125 is exact in binary, so this is a true tie, and here it goes away from zero in both
    // directions.
    EXPECT_EQ(TranslateShortAmount(1.125f), "1.13");
    EXPECT_EQ(TranslateShortAmount(-1.125f), "-1.13");
    EXPECT_EQ(TranslateShortAmountFloor(999.996f), "999.996");
    // The amounts are compared as displayed, and equal texts pass: 1049 and 1050 both read 1.0K.
    // Below, 999'950 reads 1000.0K, which is more than 999.9K.
    EXPECT_TRUE(IsViewedMoneyGreaterThanViewedRequire(1049, 1050));
    EXPECT_FALSE(IsViewedMoneyGreaterThanViewedRequire(999'949, 999'950));
}

TEST(MathUtility, CountdownsDropTheFractionAndHaveNoHours) {
    EXPECT_EQ(MathUtility::SecondsToTimeString(59.9f), "00:59");
    EXPECT_EQ(MathUtility::SecondsToTimeString(6001), "100:01");
}

TEST(MathUtility, OnlyCrossingLinesMeet) {
    const MathUtility::Line diagonal{{1, 2}, {2, 3}};
    // The lines are y = x + 1 and x + y = 7. They meet at (3, 4), beyond both points that define
    // the diagonal, so a Line has no ends.
    EXPECT_EQ(GetIntersection(diagonal, {{0, 7}, {7, 0}}), Vec2(3, 4));
    EXPECT_FALSE(GetIntersection(diagonal, {{0, 0}, {1, 1}}));
    EXPECT_FALSE(GetIntersection(diagonal, diagonal));
}

TEST(MathUtility, PlaneGeometryClampsAndExcludesTouching) {
    using namespace MathUtility;
    EXPECT_NEAR(GetAngle({0, 0}, {-1, 0}), 180, 1e-4f);
    EXPECT_NEAR(ToVector2(90).x, 0, 1e-6f);
    EXPECT_NEAR(ToVector2(90).y, 1, 1e-6f);
    EXPECT_EQ(NewVector2({1, 2, 3}, TwoAxises::YZ), Vec2(2, 3));
    EXPECT_EQ(NewVector2({1, 2, 3}, TwoAxises::XZ), Vec2(1, 3));
    // The fraction is clamped to 0..1, so 1.5 gives the upper end and -1 the lower.
    EXPECT_EQ(Between(2.0f, 4.0f, 1.5f), 4);
    EXPECT_EQ(Between(2.0f, 4.0f, -1.0f), 2);
    EXPECT_EQ(Between(Vec2(0, 2), Vec2(4, 4), 0.5f), Vec3(2, 3, 0));
    EXPECT_EQ(Clamp(Vec2(-3, 9), 0, 5), Vec2(0, 5));
    EXPECT_FALSE(IsBetween(1, 1, 2));
    EXPECT_EQ(Distance({0, 0, 0}, {3, 9, 4}, DistanceCalcMode::XZ), 5);
    EXPECT_EQ(Distance({0, 0, 0}, {3, 4, 9}, DistanceCalcMode::XY), 5);
    // Sorting works per component, so the result can mix both inputs: the minimum takes x from the
    // second and y from the first.
    EXPECT_EQ(SortMinMax({3, 1}, {2, 5}), std::pair(Vec2(2, 1), Vec2(3, 5)));

    // A square of half-side 1 at the origin against boxes to its right.
    EXPECT_TRUE(IsIntersect({0, 0}, {0.9f, -1}, {2, 1}, 1));
    // The box begins at x = 1, exactly where the square ends, and a shared edge is no
    // intersection.
    EXPECT_FALSE(IsIntersect({0, 0}, {1, -1}, {2, 1}, 1));
    EXPECT_EQ(GetIntersection({{0, 0}, {1, 1}}, {{0, 1}, {1, 0}}), Vec2(0.5f, 0.5f));

    // 3 of 12 is as 5 of 20.
    EXPECT_EQ(CrossOpCurrent(20, 3, 12), 5);
    EXPECT_EQ(CrossOpTotal(5, 3, 12), 20);
}

TEST(MathUtility, ReducesOnlyPositiveRatios) {
    EXPECT_THAT(MathUtility::GetRatio({8, 4, 12}), testing::ElementsAre(2, 1, 3));
    // A zero stops the reduction; dividing by the common divisor 4 would have given 1 and 0.
    EXPECT_THAT(MathUtility::GetRatio({4, 0}), testing::ElementsAre(4, 0));
}

TEST(ValueTypes, RangesShiftWithoutReorderingAndStatusesFallBack) {
    EXPECT_EQ(2 + MinMax(1, 3), MinMax(3, 5));
    // Each bound is subtracted in its own place, so the minimum 1 ends up above the maximum -1 and
    // is not swapped.
    EXPECT_EQ(2 - MinMax(1, 3), MinMax(1, -1));
    for (bool defaultValue : {false, true}) {
        EXPECT_FALSE(GetBool(BoolStatus::False, defaultValue));
        EXPECT_TRUE(GetBool(BoolStatus::True, defaultValue));
        EXPECT_EQ(GetBool(BoolStatus::AsIs, defaultValue), defaultValue);
    }
}

TEST(Ease, EveryCurveHasItsShapeAndHoldsItsEnds) {
    using enum EaseUtility::EaseType;
    const std::tuple<EaseUtility::EaseType, float, float> cases[] = {
        {Linear, 0.25f, 0.25f},       {Sine, 0.25f, 0.14645f},   {SineIn, 0.5f, 0.29289f},  {SineOut, 0.5f, 0.70711f},
        {Quad, 0.75f, 0.875f},        {QuadIn, 0.5f, 0.25f},     {QuadOut, 0.5f, 0.75f},    {Elastic, 0.6f, 1.11746f},
        {ElasticIn, 0.9f, -0.25f},    {ElasticOut, 0.1f, 1.25f}, {Bounce, 0.25f, 0.11719f}, {BounceIn, 0.2f, 0.06f},
        {BounceOut, 0.95f, 0.98453f},
    };
    for (auto [type, progress, shape] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const EaseUtility::Ease ease(2, 10, 4, 20, type);
        // The ease runs from value 10 at time 2 to value 20 at time 4. Progress 0.25 is time 2.5,
        // and a shape above 1, as with Elastic, goes past 20.
        EXPECT_NEAR(ease.Evaluate(2 + 2 * progress), 10 + 10 * shape, 1e-3f);
        EXPECT_EQ(ease.Evaluate(1), 10);
        EXPECT_EQ(ease.Evaluate(4), 20);
    }
}

TEST(ColorUtility, ConvertsHuesAndNames) {
    using namespace ColorUtility;
    // Channels are cut, not rounded: 0.5 * 255 is 127.5 and gives 7F.
    EXPECT_EQ(ToHex({1, 0.5f, 0, 1}), "FF7F00FF");
    // The hue is a fraction of the full circle: 0.0625 * 6 = 0.375 of the way from red to yellow,
    // and 0.375 * 255 is cut to 95, or 5F.
    EXPECT_EQ(ToHex(HSLToRGB(0.0625f, 1, 0.5f)), "FF5F00FF");
    EXPECT_EQ(ToHex(HSLToRGB(0.875f, 0.5f, 0.75f)), "DF9FCFFF");
    Color color;
    EXPECT_TRUE(ToColor(" Grey ", color));
    EXPECT_EQ(color.r, 0.5f);
    EXPECT_FALSE(ToColor("purple", color));
    // An unknown name replaces the earlier grey with white.
    EXPECT_EQ(color, Color::White());

    // Each step moves a channel by the speed at most, and never past its target.
    color = {0, 1, 0.5f, 1};
    for (float red : {0.3f, 0.6f, 0.9f, 1.0f}) {
        color = TransitionColor(color, {1, 0.8f, 0.5f, 1}, 0.3f);
        EXPECT_NEAR(color.r, red, 1e-6f);
    }
    // Green had 0.2 to go, less than the speed of 0.3, so it lands on its target in the first step
    // and stays there.
    EXPECT_EQ(color.g, 0.8f);
    EXPECT_EQ(color.b, 0.5f);
}

}  // namespace
}  // namespace Velmora
