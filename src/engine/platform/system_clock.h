// The device's own wall clock, in local time.
#pragma once

#include "engine/host.h"

namespace Velmora {

class SystemClock final : public WallClock {
public:
    DateTime Now() const override;
};

}  // namespace Velmora
