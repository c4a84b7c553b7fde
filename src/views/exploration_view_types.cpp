/*
 * Adds the view classes of the collection book and the floor map to the registry it is given.
 */
#include "views/exploration_view_types.h"

#include "base/type_registry.h"
#include "views/menus/collection_canvas.h"
#include "views/menus/floor_island_panel.h"
#include "views/menus/floor_level_star_image.h"
#include "views/menus/floor_level_up_panel.h"
#include "views/menus/floor_map_canvas.h"
#include "views/menus/floor_map_panel.h"
#include "views/world/show_map_canvas.h"

namespace Velmora {

// A new view of these two areas has to join the lists here before the registry knows it through
// this call.
void RegisterExplorationViewTypes(TypeRegistry& types) {
    types.Add<CollectionCanvas, CollectionPanel, CollectionItemButton, CollectionSlot, CollectionDetailPanel,
              NewCollectionPanel>();
    types.Add<ShowMapCanvas, FloorMapCanvas, FloorLevelStarImage, FloorIslandPanel, FloorIslandButton>();
    types.Add<FloorMapPanel, FloorButton, FloorLevelUpPanel, FloorLevelUpRewardPanel>();
}

}  // namespace Velmora
