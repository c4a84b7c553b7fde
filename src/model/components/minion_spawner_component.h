// The miners' tent.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class EntityComponent;
class RectTransform;
struct PicManComponent;

struct MinionSpawnerComponent : IComponent {
    Ref<EntityComponent> spawnMinion;
    int spawnNumAtOneTime = 1;
    // The key in Describe starts with the same capital M, so the two spellings have to stay in
    // step.
    std::vector<Ref<Transform>> MinionWaitPoints;
    Ref<Transform> picManSpawnPoint;
    Ref<Transform> picManMovePoint;  ///< where new miners walk to
    Ref<SceneObject> tentModel;
    Ref<EntityComponent> upgradeAreaEntity;
    Ref<RectTransform> upgradeAreaTransform;    ///< the hiring area's sign
    Ref<SceneObject> minionIncurrentAreaPoint;  ///< where miners gather

    // Run-time state.
    int spawnedMinionCount = 0;
    std::vector<Ref<PicManComponent>> waitingMinions;
    // This scale and the two area values below hold neutral defaults, a scale of 1 and a position
    // of 0, until code stores real ones. They are not described, so they cannot be authored.
    Vec3 tentModelBaseScale{1};
    Vec3 areaBasePosition{0};
    Vec3 areaBaseScale{1};

    // The spawned count and the waiting miners are left out, so a described spawner starts with a
    // count of 0 and an empty list.
    void Describe(Fields& fields) override {
        fields("spawnMinion", spawnMinion)("spawnNumAtOneTime", spawnNumAtOneTime);
        fields("MinionWaitPoints", MinionWaitPoints)("picManSpawnPoint", picManSpawnPoint);
        fields("picManMovePoint", picManMovePoint)("tentModel", tentModel)("upgradeAreaEntity", upgradeAreaEntity);
        fields("upgradeAreaTransform", upgradeAreaTransform)("minionIncurrentAreaPoint", minionIncurrentAreaPoint);
    }
};

struct MinionSpawnerGroup : ComponentGroupOf<MinionSpawnerComponent> {};

}  // namespace Velmora
