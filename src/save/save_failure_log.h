// Tells the log of failing saves by the streak: a full disk fails every save, each in many files, and would otherwise
// bury everything else. The first failure of a streak is logged whole, and the streak's end with its count.
#pragma once

#include "base/log.h"

namespace Velmora {

class SaveFailureLog {
public:
    void Failed(const TracedError& failure);
    /// A save ended with every file on the disk.
    void Saved();

private:
    int failures = 0;
};

}  // namespace Velmora
