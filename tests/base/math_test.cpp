/*
 * Pins the conventions of the rotation helpers and the limits of DateTime. Rotations are compared
 * within small tolerances, as vectors or as quaternion parts, and dates are checked around month
 * ends and the last day that can be held.
 */
#include "base/math.h"

#include <gtest/gtest.h>

#include "base/date_time.h"

namespace Velmora {
namespace {

TEST(Rotations, AreLeftHandedAndSurviveTheTripThroughAngles) {
    EXPECT_LT(Distance(Euler({0, 90, 0}) * Axis::forward, Axis::right), 1e-5f);
    EXPECT_LT(Distance(Euler({90, 0, 0}) * Axis::forward, -Axis::up), 1e-5f);
    // At x = 90 the y and z turns share one axis, so many angle pairs fit; the expected answer
    // puts the whole turn in y and leaves z at 0.
    for (const Vec3& angles : {Vec3{10, 200, 30}, {300, 0, 45}, {90, 40, 0}})
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f) << angles.x;
    for (const Vec3& direction : {Vec3{1, 2, 3}, Axis::up, -Axis::forward})
        EXPECT_LT(Distance(LookRotation(direction) * Axis::forward, Normalized(direction)), 1e-5f);
    EXPECT_EQ(LookRotation(Vec3(0)), noRotation);
}

TEST(Rotations, ByAnglesTurnAboutUpThenRightThenForward) {
    for (const Vec3& angles : {Vec3{10, 200, 30}, {-75, 33, -160}, {0, 0, 720.5f}, {89.9f, -270, 12}}) {
        const Quat turns =
            AngleAxis(angles.y, Axis::up) * AngleAxis(angles.x, Axis::right) * AngleAxis(angles.z, Axis::forward);
        // Comparing parts also fixes the sign, which a rotated vector would not show: y = -270 has
        // the half angle -135 and a negative cosine, while the equal turn of 90 has a positive
        // one.
        const Quat byAngles = Euler(angles);
        for (int part = 0; part < 4; ++part) EXPECT_NEAR(byAngles[part], turns[part], 1e-6f) << angles.x;
    }
}

TEST(DateTime, KnowsTheCalendarAndItsEnds) {
    const DateTime monday = DateTime::Parse("2027-01-04 09:00:00").value();
    EXPECT_EQ(monday.Weekday(), DayOfWeek::Monday);
    // Date() drops the 09:00, so one second less already falls on the day before.
    EXPECT_EQ(monday.Date().AddSeconds(-1).ToString(), "2027-01-03 23:59:59");
    EXPECT_TRUE(DateTime::TryMake(2028, 2, 29));
    EXPECT_FALSE(DateTime::TryMake(2027, 2, 29));
    EXPECT_THROW(DateTime::Make(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_THROW(monday.AddSeconds(-1e30), std::out_of_range);
}

}  // namespace
}  // namespace Velmora
