// The tent: it makes the floor's hired miners, walks them out to the player, and pops up when the quests reach it.
#pragma once

#include "systems/framework/revealing_system.h"

namespace Velmora {

class MinionSpawnerSystem final : public ARevealingSystem {
public:
    void SetupEvents() override;

private:
    void SetupHouse(Ref<Entity> entity);
    Ref<MinionSpawnerComponent> SearchNearSpawner(Vec3 position);
    void SpawnMinerUntil(int spawnCount);
    void SpawnMiners(Ref<MinionSpawnerComponent> house);
    Routine WalkOutIE(Ref<MinionSpawnerComponent> house, std::vector<Ref<PicManComponent>> miners);

    void TutorialSpawnSpawner(bool isUseTutorialArrow);
    void TutorialLookSpawner(bool isUseTutorialArrow);
    Routine AppearIE(Ref<MinionSpawnerComponent> house);
    void Focus(Ref<MinionSpawnerComponent> house, Routine atHouse, bool isUseArrow);
    Ref<MinionSpawnerComponent> FirstHouse() const;

    bool isClearQuest = false;
};

}  // namespace Velmora
