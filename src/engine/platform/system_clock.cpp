/*
 * Turns the system's UTC time into a local `DateTime` by adding the zone's offset for that very
 * instant.
 */
#include "engine/platform/system_clock.h"

#include <chrono>

#include "engine/platform/time_zone.h"

namespace Velmora {

DateTime SystemClock::Now() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    // Recounted in `TimeSpan` ticks, since the system clock's own unit differs between standard
    // libraries.
    const Ticks sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    const DateTime utc = DateTime::Make(1970, 1, 1) + TimeSpan{sinceEpoch.count()};
    return utc + TimeZone::OffsetAtUtc(utc);
}

}  // namespace Velmora
