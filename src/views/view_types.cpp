#include "views/view_types.h"

#include "base/type_registry.h"
#include "views/all_canvases.h"
#include "views/fade_layer.h"
#include "views/game_canvas.h"
#include "views/world/animation_event_listener.h"

namespace Velmora {

void RegisterViewTypes(TypeRegistry& types) {
    types.Add<AGameCanvas, AllCanvases, FadeLayer>();
    types.Add<AnimationEventListener>();
}

}  // namespace Velmora
