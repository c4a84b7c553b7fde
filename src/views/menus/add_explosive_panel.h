// The panel that gives TNT for tokens or for a rewarded ad. It stays open, so that the player can buy again.
#pragma once

#include "base/signal.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class Text;

class AddExplosivePanel final : public Behaviour {
public:
    Ref<Button> addButton, rewardButton, closeButton, bgButton;
    Ref<Text> countBeforeText, countAfterText, costText;

    Signal<bool()> GetCanBuyExplosive;
    Signal<int()> GetExplosiveCount;
    Signal<void()> OnClickAddButton, OnPlaySE, OnHidden;
    Signal<void(std::function<void()> onRewarded)> OnClickRewardButton;

    void SetupUI(int explosiveCost);
    void ShowUI();
    void HideUI();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void UpdateCountTexts();
    void UpdateAddButtonAnimation();
    void PlayClick(Ref<Button> button);
    void ClickButton();
    void ClickRewardButton();

    PanelSwitch panelSwitch{this, 0.66f, PanelSwitch::OrderReset::AfterDelay};
};

}  // namespace Velmora
