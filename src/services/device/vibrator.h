// What the game needs of the device's vibrator. Times are milliseconds.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class AVibrator : public Behaviour {
public:
    static constexpr int noRepeat = -1;

    /// The level of the device's operating system, which tells how quickly its motor starts.
    virtual int SdkLevel() const = 0;
    virtual void Vibrate(int milliseconds) = 0;
    /// Off and on times in turn, beginning with an off time. `repeat` is the index from which it loops.
    virtual void Vibrate(const std::vector<int>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

}  // namespace Velmora
