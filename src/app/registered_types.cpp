#include "app/registered_types.h"

#include "ecs/ecs_types.h"
#include "engine/engine.h"

namespace Velmora {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterEcsTypes(types);

    // Definitions and records.

    // Saving.

    // Start-up and utilities.

    // Views.

    // Systems.

    // The game scene.
}

}  // namespace Velmora
