// The pad in front of the drill. Coal that the player or a minecart brings flies into the drill piece by piece, and the
// tank is charged with all of it at the end. It takes no more than the tank can use. The player who stays on the pad
// is served as soon as he can be, and told when he carries nothing that it takes.
#pragma once

#include <vector>

#include "model/components/release_point.h"
#include "systems/framework/delivery.h"
#include "systems/framework/revealing_system.h"

namespace Velmora {

class CoalReleasePointSystem final : public ARevealingSystem {
public:
    void SetupEvents() override;

private:
    using Items = std::vector<Ref<DropItemComponent>>;

    void OnSpawnedEntity(Ref<Entity> entity);
    void OnEnter(Ref<Entity> pointEntity, Ref<Collider> other);
    void OnExit(Ref<Entity> pointEntity, Ref<Collider> other);
    /// A delivery for one who stands on the point when there is coal to take and room for it.
    PadOffer Offer(Ref<CoalReleasePointComponent> point, Ref<NaturalResourceCollectorComponent> carrier);
    Routine PutCoalIE(Ref<SceneObject> drill, Ref<NaturalResourceCollectorComponent> carrier);
    void PutMinecartCoal(Ref<MinecartComponent> minecart);
    Routine PutMinecartCoalIE(Ref<SceneObject> drill, Ref<MinecartComponent> minecart);
    void FlyIntoDrill(Ref<DropItemComponent> item, Ref<SceneObject> drill);
    /// Charges the tank with the taken pieces, and strikes them from the tallies and from the list that held them.
    void Charge(Ref<FuelTankComponent> tank, Items taken, Items& heldIn);
    Ref<CoalReleasePointComponent> SearchCoalReleasePoint(Ref<DropItemAttribute> kind);
    void OpenAll();
    void RemoveAllAreas();

    PadWatch padWatch;
};

}  // namespace Velmora
