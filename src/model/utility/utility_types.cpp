/*
 * Names the utility types to the registry as template arguments, so a further type takes an
 * include above and a place in one of the lists.
 */
#include "model/utility/utility_types.h"

#include "base/type_registry.h"
#include "model/utility/animation_event_broadcaster.h"
#include "model/utility/animator_parameter.h"
#include "model/utility/bone_test.h"
#include "model/utility/custom_graph.h"
#include "model/utility/positions_arranger.h"
#include "model/utility/transition_follow_button.h"

namespace Velmora {

void RegisterUtilityTypes(TypeRegistry& types) {
    types.Add<AnimationEventBroadcaster, TransitionFollowButton, PositionsArranger, BoneTest>();
    types.Add<AnimatorParameter, AnimatorParameterStatic, AnimatorParameterRandom>();
    types.Add<AGraphNodeData, EntryNodeData, ExitNodeData>();
}

}  // namespace Velmora
