/*
 * Adds the rail, minecart, wheel, prompt and repair views to the registry that the caller passes
 * in, and keeps no state of its own.
 */
#include "views/world/transport_view_types.h"

#include "base/type_registry.h"
#include "views/world/minecart_action_area_canvas.h"
#include "views/world/prompt_placer.h"
#include "views/world/railway_multi_direction.h"
#include "views/world/repair_canvas.h"
#include "views/world/repair_panel.h"
#include "views/world/rolling_wheels.h"

namespace Velmora {

void RegisterTransportViewTypes(TypeRegistry& types) {
    types.Add<RailwayMultiDirection, MinecartActionAreaCanvas, RollingWheels>();
    types.Add<PromptPlacer, RepairPanel, RepairCanvas, RepairCanvasBridge, RepairCanvasMinecart>();
}

}  // namespace Velmora
