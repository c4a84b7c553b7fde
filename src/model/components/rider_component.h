// The player's riding side.
#pragma once

#include "base/date_time.h"
#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"
#include "model/components/move_component.h"

namespace Velmora {

class VehicleRenderer;
struct FieldItem_Vehicle;

struct RiderComponent : IComponent {
    Ref<SceneObject> playerModel;

    // Run-time state.
    Ref<Transform> rendererRidingRoot;
    Ref<FieldItem_Vehicle> currentRidingVehicle;
    Ref<VehicleRenderer> riderItemRenderer;
    float ridingRemainTime = 0;
    DateTime finishTime;

    // Only the model is listed, because the other fields are run-time state that starts out null
    // or zero.
    void Describe(Fields& fields) override { fields("playerModel", playerModel); }
};

// Asks for the movement record as well, so an entity with a rider record alone does not match.
struct RiderGroup : ComponentGroupOf<RiderComponent, MoveComponent> {};

}  // namespace Velmora
