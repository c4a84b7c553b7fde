// Finds a marked place by its identity.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class LocationSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    Ref<LocationComponent> GetLocationByID(const LocationID& id) const;
};

}  // namespace Velmora
