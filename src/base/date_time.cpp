/*
 * Converts between calendar fields, text and a single count of ticks, with chrono supplying the
 * calendar. TryMake does the checking for both Make, which throws on failure, and Parse, which
 * returns nothing. The getters go the other way, from ticks back to a calendar date.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Velmora {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year{1} / 1 / 1;

chrono::year_month_day CalendarDate(DateTime time) {
    return firstDay + chrono::days{time.ticks / TimeSpan::ticksPerDay};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Larger than maxTicks yet within int64_t, so llround cannot overflow, and adding a saturated
    // span to a valid date throws. NaN becomes an empty span.
    constexpr double longest = 4e18;
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * ticksPerSecond, -longest, longest))};
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    // The ranges are checked first because chrono's month and day hold only small numbers
    // faithfully.
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // Catches days that the month lacks, such as 29 February 2027.
    if (!date.ok()) return std::nullopt;
    // One second past midnight on 0001-01-02 is 1 day and 1 second, 864'010'000'000 ticks.
    return DateTime{(chrono::sys_days{date} - firstDay).count() * TimeSpan::ticksPerDay +
                    (hour * 3600 + minute * 60 + second) * TimeSpan::ticksPerSecond};
}

DateTime DateTime::Make(int year, int month, int day, int hour, int minute, int second) {
    if (const auto time = TryMake(year, month, day, hour, minute, second)) return *time;
    throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year, month, day, hour, minute, second;
    char rest;
    // The last %c matches only when something follows the seconds, which makes the count 7 and
    // rejects the text. The widths are upper limits, so "2027-1-4 9:0:0" passes too.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                    &second, &rest) != 6)
        return std::nullopt;
    return TryMake(year, month, day, hour, minute, second);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::operator+(TimeSpan span) const {
    int64_t sum = 0;
    // A saturated span can push the sum past int64_t, so overflow is tested before the range.
    if (__builtin_add_overflow(ticks, span.ticks, &sum) || sum < 0 || sum > maxTicks)
        throw std::out_of_range("The date lies outside the years 1 to 9999");
    return {sum};
}

}  // namespace Velmora
