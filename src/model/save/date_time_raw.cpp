/*
 * Converts local dates to and from the two saved forms. The 64-bit form takes the zone offset off
 * before storing and adds the current one back on reading, so it keeps its instant when the time
 * zone changes.
 */
#include "model/save/date_time_raw.h"

#include "engine/platform/time_zone.h"
#include "engine/time.h"

namespace Velmora {
namespace {

constexpr int64_t localFlag = INT64_MIN;
constexpr int64_t tickRange = int64_t{1} << 62;

DateTime Clamped(int64_t ticks) { return {Clamp<int64_t>(ticks, 0, DateTime::maxTicks)}; }

}  // namespace

DateTimeRaw::DateTimeRaw(DateTime time)
    : DateTimeRaw(time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()) {}

// The clock is read only for year 0; otherwise the overload ignores its argument.
DateTime DateTimeRaw::ToDateTime() const { return ToDateTime(year == 0 ? Time::Now() : DateTime{}); }

DateTime DateTimeRaw::ToDateTime(DateTime now) const {
    return year == 0 ? now : DateTime::Make(year, month, day, hour, minute, second);
}

void DateTimeRaw::Describe(Fields& fields) {
    fields("year", year)("month", month)("day", day)("hour", hour)("minute", minute)("second", second);
}

int64_t ToBinaryDate(DateTime local) {
    return localFlag | ((local.ticks - TimeZone::OffsetAtLocal(local).ticks) & (tickRange - 1));
}

DateTime FromBinaryDate(int64_t binary) {
    int64_t ticks = binary & (tickRange - 1);
    if (!(binary & localFlag)) return Clamped(ticks);
    // East of Greenwich the first hours of the calendar lie before tick 0, and wrap round.
    if (ticks > tickRange - TimeSpan::ticksPerDay) ticks -= tickRange;
    // The offset lookup gets a clamped date because ticks may be below 0 here. Local tick 0 at +9
    // h is stored as 2^62 - 9 h, becomes -9 h above and ends at 0 again.
    return Clamped(ticks + TimeZone::OffsetAtUtc(Clamped(ticks)).ticks);
}

}  // namespace Velmora
