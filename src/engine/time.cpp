/*
 * Reads and sets the clocks held by the current engine, so each call needs an engine to be there;
 * only the wall clock comes from the host instead.
 */
#include "engine/time.h"

#include "base/log.h"
#include "engine/engine.h"

namespace Velmora::Time {
namespace {

Engine::Clocks& Clocks() { return Engine::Current().clocks; }

}  // namespace

float DeltaTime() { return Clocks().delta; }
float UnscaledDeltaTime() { return Clocks().unscaledDelta; }
double Elapsed() { return Clocks().elapsed; }
double UnscaledElapsed() { return Clocks().unscaledElapsed; }
int64_t FrameCount() { return Clocks().frameCount; }
float Scale() { return Clocks().scale; }

void SetScale(float scale) {
    // Without a ceiling, one frame could owe more fixed steps than it can ever run.
    constexpr float fastest = 100;
    // Written as a negated test so that NaN is refused too. 0 is allowed and 250 is stored as 100.
    if (!(scale >= 0)) throw TracedError(fmt::format("The time scale cannot be {}", scale));
    Clocks().scale = std::min(scale, fastest);
}

DateTime Now() { return Engine::Current().GetHost().clock->Now(); }
int TargetFrameRate() { return Clocks().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { Clocks().targetFrameRate = framesPerSecond; }

}  // namespace Velmora::Time
