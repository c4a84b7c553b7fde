/*
 * Makes three storage put effects known to the type registry under their common base
 * AStorageEffectFuncs.
 */
#include "systems/luggage/luggage_types.h"

#include "base/type_registry.h"
#include "systems/luggage/storage_effects.h"

namespace Velmora {

void RegisterLuggageTypes(TypeRegistry& types) {
    types.Add<AStorageEffectFuncs, StorageFunc_Table, StorageFunc_ReleasePoint, StorageFunc_BeltConveyor>();
}

}  // namespace Velmora
