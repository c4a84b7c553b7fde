// When the sets of missions are renewed, on the local clock.
#pragma once

#include "base/date_time.h"

namespace Velmora::MissionCalendar {

/// The coming midnight.
inline DateTime NextDailyReset(DateTime time) { return time.Date().AddDays(1); }

/// The start of the coming Monday; a whole week ahead on a Monday.
inline DateTime NextWeeklyReset(DateTime time) {
    return NextDailyReset(time).AddDays((7 - static_cast<int>(time.Weekday())) % 7);
}

inline bool IsFirstSecondOfDay(DateTime time) { return time.TimeOfDay().ticks < TimeSpan::ticksPerSecond; }

}  // namespace Velmora::MissionCalendar
