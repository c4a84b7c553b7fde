// Fills the upgrade menu from the upgrade states and reports its presses; the rules are `UpgradeSystem`'s. It also
// works out what an ad pays in coins, which grows with the power of the pickaxes.
#pragma once

#include <optional>

#include "systems/framework/game_system.h"
#include "views/menus/upgrade_canvas.h"

namespace Velmora {

class AdvertizementUtility;
struct UpgradeUIManagerComponent;

class UpgradeUIManager final : public AGameSystem {
public:
    static constexpr int REWARD_COIN_ROUND_TO = 50;
    static constexpr int REWARD_COIN_DEFAULT = 100;
    static constexpr int INTERSTITIAL_COIN_ROUND_TO = 5;

    explicit UpgradeUIManager(Ref<AdvertizementUtility> advertizementUtility)
        : advertizementUtility(advertizementUtility) {}

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void SetupUI();
    void ShowUI();
    void UpdateUI();
    void OnRewardButtonClicked();
    UpgradeCanvas::Data GetData() const;
    UpgradeCanvas::ButtonData GetButtonData(const UpgradeType& upgradeType) const;
    /// The player's pickaxe and three miners'; nothing when either upgrade is missing.
    std::optional<float> GetCrewPower() const;
    int GetRewardCoin() const;
    CurrencyAmount GetInterstitialRewardCoin();

    Ref<AdvertizementUtility> advertizementUtility;
    Ref<UpgradeUIManagerComponent> component;
};

}  // namespace Velmora
