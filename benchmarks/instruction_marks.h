// Marks the stretches of play whose instructions scripts/count-instructions counts under callgrind. A count, unlike a
// time, is the same however busy the machine is, so it shows a change of a few percent that timings hide. Outside
// callgrind the marks cost next to nothing.
#pragma once

#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

namespace Velmora {

/// Forgets what was counted so far.
inline void StartCounting() {
#ifdef CALLGRIND_ZERO_STATS
    CALLGRIND_ZERO_STATS;
#endif
}

/// Writes out what was counted since `StartCounting`, under a name that says what was played.
inline void StopCounting([[maybe_unused]] const std::string& name) {
#ifdef CALLGRIND_DUMP_STATS_AT
    CALLGRIND_DUMP_STATS_AT(name.c_str());
#endif
}

}  // namespace Velmora
