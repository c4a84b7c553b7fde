/*
 * Adds the movement component, the spline mesh and the ragdoll helper to the type registry in one
 * call.
 */
#include "systems/presets/preset_types.h"

#include "base/type_registry.h"
#include "systems/presets/ragdoll_helper.h"
#include "systems/presets/spline_mesh.h"
#include "systems/presets/topdown_character_movement_system.h"

namespace Velmora {

void RegisterPresetTypes(TypeRegistry& types) {
    types.Add<TopDownCharacterMovementComponent, SplineMeshComponent, RagdollHelper>();
}

}  // namespace Velmora
