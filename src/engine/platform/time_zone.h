// How far the device's local time is ahead of UTC. Safe on any thread.
#pragma once

#include "base/date_time.h"

namespace Velmora::TimeZone {

TimeSpan OffsetAtUtc(DateTime utc);
TimeSpan OffsetAtLocal(DateTime local);

}  // namespace Velmora::TimeZone
