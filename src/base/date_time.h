// Local dates and times, in ticks of 100 ns since 0001-01-01, and spans between them. There are no time zones here.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

struct TimeSpan {
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerDay = ticksPerSecond * 86'400;

    int64_t ticks = 0;

    /// Saturates far beyond the range of dates.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
    /// The last tick of the year 9999.
    static constexpr int64_t maxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;

    /// Nothing when the fields name no real instant in the years 1 to 9999.
    static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// As `TryMake`, but throws `std::out_of_range`.
    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// "2027-01-04 09:00:00", the form that `ToString` gives.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek Weekday() const { return static_cast<DayOfWeek>((ticks / TimeSpan::ticksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }
    /// The midnight that began this day.
    DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    std::string ToString() const;

    /// Throws `std::out_of_range` when the result leaves the years 1 to 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Velmora
