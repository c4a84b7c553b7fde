// What the game needs of an attribution service, which relates ad revenue to where a player came from.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Velmora {

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

class AAttributionTracker : public Behaviour {
public:
    virtual std::string DeviceID() const = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Velmora
