/*
 * Adds SaveData and RegularySaver to the type registry that the caller passes in.
 */
#include "save/save_types.h"

#include "base/type_registry.h"
#include "save/regulary_saver.h"
#include "save/save_data.h"

namespace Velmora {

void RegisterSaveTypes(TypeRegistry& types) { types.Add<SaveData, RegularySaver>(); }

}  // namespace Velmora
