// Lets the player and the following miners take luggage from storages, and walks large pieces after the player.
#pragma once

#include "model/components/buggage_component.h"
#include "systems/framework/game_system.h"

namespace Velmora {

// Taking starts from OnTouch, while OnUpdate only steers large pieces. The routines run on over
// several frames, so they take their references by value.
class BuggageHolderSystem final : public AGameSystem, public IUpdateSystem {
public:
    // Replaces the average height of the carriers, whatever ground they stand on.
    static constexpr float LARGEBUGGAGE_BRINGOFFSET_Y = 0.663f;
    // The pause before a follower's turn, so that miners load one after another.
    static constexpr float GETEFFECT_INTERVAL = 0.1f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    using Holder = Ref<BuggageHolderComponent>;
    using Storage = Ref<StorageComponent>;

    void SetupHolder(Ref<Entity> entity);
    void OnTouch(Ref<Entity> entity, Ref<Collider> other);
    void GetBuggage(Holder holder, Storage storage);
    void GetBuggage_PicMans(Holder holder, Storage storage);
    // False means that nothing was taken.
    bool TryGetLargeBuggage(Holder holder, Storage storage);
    void BuggageIterate(BuggageGroup& group);

    Routine GetBuggageIE(Holder getter, Ref<BuggageComponent> buggage);
    Routine GetBuggagePicMansIE(Ref<PorterComponent> porter, Storage storage);
    Routine GetLargeBuggageEffectIE(Ref<BuggageComponent> buggage);
};

}  // namespace Velmora
