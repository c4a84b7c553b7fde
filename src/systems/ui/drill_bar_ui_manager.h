// Sets the drill bar up for the current floor, and passes the tank's amounts on to it.
#pragma once

#include <optional>

#include "systems/framework/game_system.h"

namespace Velmora {

struct DrillBarUIManagerComponent;

class DrillBarUIManager final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    struct Amounts {
        int current, max, totalDeliveredCount;
    };

    void OnSpawnedEntity(Ref<Entity> entity);
    void SetupCanvas();
    void ChangeAmount(int current, int max, int totalDeliveredCount);

    Ref<DrillBarUIManagerComponent> component;
    /// The drill may be set up, and announce its amounts, before the bar is.
    std::optional<Amounts> amounts;
};

}  // namespace Velmora
