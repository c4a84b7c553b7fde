/*
 * Enters the concrete counters and quest responses in the type registry, all in one call.
 */
#include "systems/missions/mission_types.h"

#include "base/type_registry.h"
#include "systems/missions/mission_counters.h"
#include "systems/missions/quest_responses.h"

namespace Velmora {

void RegisterMissionTypes(TypeRegistry& types) {
    // Shared bases such as `AMinerWorkCounter` are left out, since they have no `SetCountEvent` of
    // their own. A new kind of counter needs its entry here as well as its struct.
    types.Add<MissionCount_AddMinion, MissionCount_AssignMinion, MissionCount_CollectMinion>();
    types.Add<MissionCount_BrakeBlock, MissionCount_BrakeBlockMinion, MIssionCount_CollectDropItem>();
    types.Add<MissionCount_DeliverCoal, MissionCount_SellDropItem, MissionCount_CollectCurency, MissionCount_Upgrade>();
    types.Add<MissionCount_Ads, MissionCount_FloorClear, MissionCount_Login, MissionCount_OpenChest>();
    types.Add<MissionCount_UseTNT>();

    types.Add<TQResponse_LookDrill, TQResponse_LookElevatorElevator, TQResponse_LookOre, TQResponse_LookUpgradeArea>();
    types.Add<TQResponse_LookTent, TQResponse_PopTent, TQResponse_FocusToUpgradeButtonPlayerPickaxe>();
}

}  // namespace Velmora
