// A minecart on its rail.
#pragma once

#include "base/fields.h"
#include "base/utility/value_types.h"
#include "ecs/component_group.h"
#include "model/components/repairable.h"

namespace Velmora {

class EntityComponent;
class RepairCanvasMinecart;
class SceneObject;
class SplineFollower;
struct DropItemComponent;

// Extends the repairable base, so a cart carries the base's fields as well as its own. The repair
// flags here are separate: isInitiallyRepaired is authored, isRepairStart is run-time state.
struct MinecartComponent : ARepairable {
    Ref<SceneObject> model;
    Ref<SplineFollower> splineFollower;
    Ref<SceneObject> oreStoragePoint;
    Vec3Int storageSize;                        ///< the stacking grid of the load
    std::vector<Ref<SceneObject>> playerPoint;  ///< the seats
    bool isInitiallyRepaired = false;
    Ref<RepairCanvasMinecart> repairCanvas;

    // Run-time state.
    float moveTimer = 0;
    bool isMove = false;
    bool isInverse = false;  ///< this run goes from the goal to the start
    bool isLoading = false;
    bool isLiberation = false;  ///< freed for use
    std::vector<Ref<DropItemComponent>> coalDropItemList;
    std::vector<Ref<DropItemComponent>> oreDropItems;
    Ref<EntityComponent> railwayComponent;
    Ref<SceneObject> enterPlayerObject;
    Ref<SceneObject> currentPlayerPoint;
    bool isRepairStart = false;

    // Coal and ore are kept in separate lists, and one item in either is enough: 0 coal and 1 ore
    // gives true. Unloading must empty both lists before this turns false.
    bool HasLoad() const { return !coalDropItemList.empty() || !oreDropItems.empty(); }

    void Describe(Fields& fields) override {
        // The base describes its fields first. Without this call the repair settings would be
        // missing from the cart's description.
        ARepairable::Describe(fields);
        fields("model", model)("splineFollower", splineFollower)("oreStoragePoint", oreStoragePoint);
        fields("storageSize", storageSize)("playerPoint", playerPoint)("isInitiallyRepaired", isInitiallyRepaired);
        fields("repairCanvas", repairCanvas);
    }
};

struct MinecartGroup : ComponentGroupOf<MinecartComponent> {};

}  // namespace Velmora
