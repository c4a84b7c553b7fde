#include "engine/platform/time_zone.h"

#include <ctime>

namespace Velmora::TimeZone {

TimeSpan OffsetAtUtc(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::Make(1970, 1, 1)).ticks / TimeSpan::ticksPerSecond;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    return {local.tm_gmtoff * TimeSpan::ticksPerSecond};
}

TimeSpan OffsetAtLocal(DateTime local) {
    // The first guess is wrong only within hours of a change of the clocks.
    return OffsetAtUtc({local.ticks - OffsetAtUtc(local).ticks});
}

}  // namespace Velmora::TimeZone
