// The pad in front of the lift. Ore that the player or a minecart brings is laid out on the lift's pallet piece by
// piece, and then handed over for sale as one batch. `GameStat::isExchanging` keeps batches apart. The player who stays
// on the pad with no ore is told that it takes only ore.
#pragma once

#include <vector>

#include "model/components/release_point.h"
#include "systems/framework/delivery.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class ResourceStorageSpaceSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    using Items = std::vector<Ref<DropItemComponent>>;
    using Space = Ref<ResourceStorageSpaceComponent>;

    void OnSpawnedEntity(Ref<Entity> entity);
    void OnEnter(Ref<Entity> spaceEntity, Ref<Collider> other);
    void OnExit(Ref<Entity> spaceEntity, Ref<Collider> other);
    Routine PutOreIE(Space space, Ref<NaturalResourceCollectorComponent> carrier);
    void PutMinecartOre(Ref<MinecartComponent> minecart);
    Routine PutMinecartOreIE(Space space, Ref<MinecartComponent> minecart);
    /// Lays the batch out from its last piece to its first, takes it out of `heldIn` and hands it to the lift. The
    /// carrier is null for a cart's load. `heldIn` belongs to a record that lasts as long as the scene.
    Routine HandOverIE(Space space, Items batch, Items* heldIn, Ref<NaturalResourceCollectorComponent> carrier);
    Space SearchStorageSpace(Ref<DropItemAttribute> kind);

    PadWatch padWatch;
};

}  // namespace Velmora
