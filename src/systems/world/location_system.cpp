/*
 * Answers the lookup event by walking all location components.
 */
#include "systems/world/location_system.h"

#include "model/components/location_component.h"

namespace Velmora {

void LocationSystem::SetupEvents() { gameEvent->GetLocationByID.Add(this, &LocationSystem::GetLocationByID); }

Ref<LocationComponent> LocationSystem::GetLocationByID(const LocationID& id) const {
    Ref<LocationComponent> found;
    entityManager->Foreach<LocationComponentGroup>([&](LocationComponentGroup& group) {
        // Compares addresses, not contents: an equal copy of an id finds nothing, and the result
        // stays empty.
        if (&group.data1->id == &id) found = group.data1;
    });
    return found;
}

}  // namespace Velmora
