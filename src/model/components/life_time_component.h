// Ends an entity a fixed time after each spawn.
#pragma once

#include "ecs/component_group.h"

namespace Velmora {

struct LifeTimeComponent : IComponent {
    bool enabled = true;
    /// Seconds.
    float lifetime = 3;
    float timeCount = 0;  // run-time state

    void Describe(Fields& fields) override { fields("enabled", enabled)("lifetime", lifetime); }
};

struct LifeTimeGroup : ComponentGroupOf<LifeTimeComponent> {};

}  // namespace Velmora
