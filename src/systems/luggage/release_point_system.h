// The end of the luggage chain: a moored ship. Carriers hand their luggage in, the miners among them walk off for
// good, and a full ship sails away and comes back empty.
#pragma once

#include "engine/physics/collider.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class ReleasePointSystem final : public AGameSystem {
public:
    static constexpr float RELEASE_INTERVAL = 0.2f;
    static constexpr float SHIP_RESPAWN_RANGE = 40;

    void SystemSetupBeforeStart() override;

private:
    using Ship = Ref<ReleasePointComponent>;
    using Holder = Ref<BuggageHolderComponent>;
    using Miners = std::vector<Ref<PicManComponent>>;
    using Buggages = std::vector<Ref<BuggageComponent>>;

    void OnEnter(Ref<Entity> entity, Ref<Collider> other);
    void ReleasePicmans(Ship ship, Ref<PorterComponent> porter, Miners largeCarriers);
    void ReleaseBuggage(Holder holder, Buggages buggages, Ship ship, Holder putter);

    Routine ReleaseAnimationIE(Ship ship, Holder holder, Miners releasedPicmans);
    Routine PicmanDespawnEffectIE(Ship ship, Ref<PicManComponent> miner);
    Routine PicmanDespawnEffectIE(Ship ship, Ref<BuggageComponent> buggage);
    Routine WalkOffIE(Ship ship, Ref<Entity> miner);
    Routine ShipFireEffect(Ship ship);
};

}  // namespace Velmora
