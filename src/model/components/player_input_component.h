// The mark of the entity that the player steers, and the groups that find it.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "model/components/camera_follower_component.h"
#include "model/components/human_component.h"
#include "model/components/move_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/porter_component.h"

namespace Velmora {

struct PlayerInputCompoennt : IComponent {};

struct MovePlayerGroup : ComponentGroupOf<PlayerInputCompoennt, MoveComponent> {};
struct PlayerGroup : ComponentGroupOf<PlayerInputCompoennt, CameraFollowerComponent, HumanComponent, MoveComponent,
                                      PorterComponent, NaturalResourceCollectorComponent> {};

}  // namespace Velmora
