// Shows an icon with the distance for each marked place: over the place while it is on screen, at the screen's edge and
// pointing at it while it is not, and not at all while the player is near. At the edge it keeps clear of the heads-up
// display's bars and columns as the camera's framing last measured them.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

struct LocationIconComponent;
struct LocationUIComponent;

class LocationUISystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void MakeIcon(Ref<LocationComponent> location);
    void DestroyIcon(Ref<LocationComponent> location);
    void ShowIconByID(const LocationID& id, bool isShown);
    void ForceShowAllIcons(bool isShown);
    void UpdateIcon(const LocationComponent& location, LocationIconComponent& icon, float deltaTime) const;

    Ref<LocationUIComponent> component;
};

}  // namespace Velmora
