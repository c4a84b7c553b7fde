// The offer of a field item. A priced one is taken for tokens or an ad, or dismissed; a free one can only be taken,
// and a gift once, or twice for an ad.
#pragma once

#include <functional>
#include <vector>

#include "views/menus/field_item_details.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;

class FieldItemCanvas final : public Behaviour {
public:
    /// The panel animator's "int_show_mode".
    enum class ShowMode { Default, Gift };

    using Action = std::function<void()>;
    /// Runs its argument once the ad has given its reward.
    using RewardAction = std::function<void(Action onRewarded)>;
    struct Callbacks {
        Action OnTokenButtonClicked, OnFreeButtonClicked, OnGetButtonClicked, OnUIHidden;
        RewardAction OnRewardFreeButtonClicked, OnRewardX2ButtonClicked;
    };

    std::vector<Ref<Text>> titleTexts;
    Ref<Image> icon;
    Ref<FieldItemCanvas_DescPanel> descriptionPanel;
    Ref<FieldItemCanvas_CountPanel> countPanel;
    Ref<FieldItemCanvas_BeforeAfterPanel> beforeAfterPanel;
    Ref<Button> bg, closeButton, tokenButton, freeButton, getButton, rewardFreeButton, rewardX2Button;
    Ref<Text> tokenCostText;

    bool IsShowing() const { return panelSwitch.IsShowing(); }
    /// An offer that is showing stays as it is.
    void ShowUI(const FieldItemUIData& data, Callbacks newCallbacks);
    void HideUI();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void SetupPanel(const FieldItemUIData& data);
    void SetupSubPanel(const FieldItemUIData& data);
    void SetupFreeOrTokenButton(const FieldItemUIData& data);
    void Take(Ref<Button> button, Action action);
    void TakeForAd(Ref<Button> button, RewardAction action);

    PanelSwitch panelSwitch{this, 0.33f, PanelSwitch::OrderReset::Never};
    Callbacks callbacks;
};

}  // namespace Velmora
