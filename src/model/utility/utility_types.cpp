#include "model/utility/utility_types.h"

#include "base/type_registry.h"
#include "model/utility/animation_event_broadcaster.h"

namespace Velmora {

void RegisterUtilityTypes(TypeRegistry& types) { types.Add<AnimationEventBroadcaster>(); }

}  // namespace Velmora
