// The upgrade menu: a row for each of three upgrades, and a button that gives coins for an ad. It does not block play,
// so the player closes it by walking away. For the tutorial a cover can dim everything but one row.
#pragma once

#include "base/signal.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Sprite;
class Text;

class UpgradeCanvas final : public Behaviour {
public:
    enum class ButtonAnimation { Idle, Disabled, Max };

    struct UpgradeButton {
        Ref<Button> button;
        Ref<Text> valueBeforeText, valueAfterText, coinPriceText;
        Ref<Image> coinIcon;
        /// Optional: the level bought, the number that a quest for this upgrade counts.
        Ref<Text> levelText;

        void Describe(Fields& fields);
    };

    struct ButtonData {
        bool isInteractable = false;
        bool isMax = false;
        int valueBefore = 0;
        int valueAfter = 0;
        int coinPrice = 0;
        Ref<Sprite> coinIcon;
        int level = 0;
    };

    struct RewardCoinButtonData {
        int coin = 0;
        bool isBeating = false;
        Ref<Sprite> coinIcon;
    };

    struct Data {
        ButtonData playerPickaxe, playerCapacity, minerPickaxe;
        RewardCoinButtonData rewardCoin;
    };

    PanelSwitch panelSwitch{this, 0.66f, PanelSwitch::OrderReset::AfterDelay};
    Ref<CanvasGroup> upgradePanelCG;
    Ref<Button> closeButton, rewardCoinButton;
    Ref<Text> rewardCoinText;
    Ref<Image> rewardCoinIcon;
    UpgradeButton upgradeButtonPlayerPickaxe, upgradeButtonPlayerCapacity, upgradeButtonMinerPickaxe;
    Ref<SceneObject> upgradeButtonCover;
    Ref<ParticleSystem> vfxUpgradeEnergyTemplate;
    /// From the main camera.
    Vec3 vfxUpgradeEnergyOffset{0, -8, 44};

    Signal<void()> OnPlayerPickaxeButtonClicked, OnPlayerCapacityButtonClicked, OnMinerPickaxeButtonClicked;
    Signal<void()> OnRewardButtonClicked, OnCloseButtonClicked;

    void ShowUI(const Data& data);
    /// Only while the panel is active.
    void UpdateUI(const Data& data);
    void HideUI();

    void FocusToUpgradeButtonPlayerPickaxe() { FocusTo(upgradeButtonPlayerPickaxe); }
    void FocusToUpgradeButtonPlayerCapacity() { FocusTo(upgradeButtonPlayerCapacity); }
    void FocusToUpgradeButtonMinerPickaxe() { FocusTo(upgradeButtonMinerPickaxe); }
    void RemoveFocusFromUpgradeButtons() { upgradeButtonCover->SetActive(false); }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void SetupVFXUpgradeEnergy();
    void ClickButton(const UpgradeButton& row, const Signal<void()>& onClick);
    void ClickRewardCoinButton();
    void ClickCloseButton();
    void SetTouchable(bool isTouchable);
    void FocusTo(const UpgradeButton& row);

    Ref<ParticleSystem> vfxUpgradeEnergy;
};

}  // namespace Velmora
