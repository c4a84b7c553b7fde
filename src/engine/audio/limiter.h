// Turns the finished mix down just enough that sounds which pile up cannot clip, and brings it back slowly.
#pragma once

#include <span>

namespace Velmora {

class Limiter {
public:
    static constexpr float ceiling = 0.95f;

    /// The samples alternate between left and right. Both ears get the same gain, so that no sound changes its place.
    void Apply(std::span<float> samples);

private:
    /// The loudest recent sample, dying away.
    float peak = 0;
};

}  // namespace Velmora
