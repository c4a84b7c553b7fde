// The state machine of every miner: following in the chain, walking up to a stone and mining it, and going home.
// Who joins a chain and who is sent to which stone is decided elsewhere.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

struct MinionAssignPointComponent;
struct PicManGroup;

class PicManSystem final : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float MINION_RETURNHOUSE_SPEED = 1.5f;
    static constexpr float MINION_RETURNPOINT_ERROR = 0.5f;
    static constexpr float PICMAN_FORCEDESPAWNTIME = 20;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    // Following, in pic_man_system.cpp.
    void SetupPicMan(Ref<PicManComponent> miner);
    void PicManMove(PicManGroup& group);
    static void ReSetupFollowingPicmans(Ref<PorterComponent> porter);

    // Leaving the chain, in pic_man_errands.cpp.
    void StateChange_CollectResource(Ref<NaturalResourceComponent> stone);
    static Routine MinionCollectResourceEffectChangeIE(Ref<PicManComponent> miner, Ref<NaturalResourceComponent> stone,
                                                       Ref<MinionAssignPointComponent> point);
    void PicmanReturnHouse(Ref<PicManComponent> miner, Ref<Transform> collectPoint, Ref<Transform> despawnPoint);
    Routine PicmanDespawnEffectIE(Ref<PicManComponent> miner, Ref<Transform> collectPoint);
};

}  // namespace Velmora
