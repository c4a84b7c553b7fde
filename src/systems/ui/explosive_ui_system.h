// Connects the TNT button and the panel that sells TNT to the hub.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class AdvertizementUtility;
class ExplosiveCanvas;
struct ExplosiveUIComponent;

class ExplosiveUISystem final : public AGameSystem {
public:
    explicit ExplosiveUISystem(Ref<AdvertizementUtility> advertizementUtility)
        : advertizementUtility(advertizementUtility) {}

    void SetupEvents() override;

private:
    // Dereferences component, so it needs a canvas that has already spawned.
    ExplosiveCanvas& View() const;
    void OnSpawnedEntity(Ref<Entity> entity);
    void EnableExplosiveButton(int explosiveCount);
    void OnExplosiveButtonClicked();
    void OnAddExplosivePanelPreShown();
    bool CanBuyExplosive();
    int GetExplosiveCount();
    void OnClickAddExplosiveButton();
    // The callback is run after the offer has been granted for the ad.
    void OnClickRewardExplosiveButton(std::function<void()> callback);
    void GrantOffer();

    Ref<AdvertizementUtility> advertizementUtility;
    // Null until the first entity that carries it spawns, and not replaced afterwards. The wired
    // callbacks rely on it staying set.
    Ref<ExplosiveUIComponent> component;
};

}  // namespace Velmora
