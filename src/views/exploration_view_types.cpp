#include "views/exploration_view_types.h"

#include "base/type_registry.h"
#include "views/world/show_map_canvas.h"

namespace Velmora {

void RegisterExplorationViewTypes(TypeRegistry& types) { types.Add<ShowMapCanvas>(); }

}  // namespace Velmora
