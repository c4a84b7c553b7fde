// The prompt over a cage: free the miner for tokens or for an ad.
#pragma once

#include <functional>

#include "base/signal.h"
#include "model/display/display_records.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class Text;

// Callers hand over both click callbacks in ShowUI, while UpdateUI takes only new data.
class RewardMinerCanvas final : public Behaviour {
public:
    static constexpr float HIDE_ANIMATION_DURATION = 0.33f;
    static constexpr float ADDED_ANIMATION_DURATION = 3;

    Ref<Text> tokenPriceText;
    Ref<Button> tokenButton;
    Ref<Button> rewardButton;
    Signal<void()> OnTokenButtonClicked, OnRewardButtonClicked;

    bool IsShowing() const { return panelSwitch.IsShowing(); }
    void ShowUI(RewardMinerUIData data, std::function<void()> onTokenButtonClicked,
                std::function<void()> onRewardButtonClicked);
    void UpdateUI(RewardMinerUIData data);
    void HideUI();
    // Runs whatever is connected to the signal at that moment, without looking at IsShowing or at
    // the button.
    void ClickTokenButton() { OnTokenButtonClicked(); }
    void ClickRewardButton() { OnRewardButtonClicked(); }
    void PlayAddedAnimation();
    void PlayAddedAnimationThenHide();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void SetTouchable(bool isTouchable);
    Routine HideAfterAddedIE();

    // Takes this canvas and the hide time of 0.33 seconds. IsShowing asks it directly, so the
    // canvas holds no flag of its own that could fall out of step.
    PanelSwitch panelSwitch{this, HIDE_ANIMATION_DURATION};
};

}  // namespace Velmora
