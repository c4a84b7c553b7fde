// The two panels about drops: the list of what is carried, and the card that introduces a new kind.
#pragma once

#include "base/fields.h"
#include "base/signal.h"
#include "engine/animation/animation_clip.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class Image;
class Mask;
class Sprite;
class Text;

struct StoneUIData {
    Ref<Sprite> icon;
    int price = 0;
    int count = 0;
    Ref<Sprite> priceIcon;
    std::string name;
    /// Fuel is not sold: its price is how far each drills, in metres.
    bool isFuel = false;

    /// The words before the price.
    std::string WorthWords() const;
};

/// One row of the list.
class StoneListItemPanel final : public Behaviour {
public:
    Ref<Image> icon, priceIconImage;
    Ref<Text> priceText, countText;
    Ref<Mask> iconMask;
    /// Optional: what the row is, and the words before its price.
    Ref<Text> nameText, worthText;

    void ShowUI(const StoneUIData& stone);

    void Describe(Fields& fields) override;
};

class StoneListPanel final : public Behaviour {
public:
    Ref<Text> stoneCountText;
    Ref<StoneListItemPanel> stoneListItemPanelTemplate;
    Ref<Transform> stoneListItemPanelsParent;
    std::vector<Ref<Button>> closeButtons;
    Signal<void()> OnCloseButtonClicked, OnHidden;

    void ShowUI(const std::vector<StoneUIData>& stoneList, int currentCount, int maxCount);
    void HideUI();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ClickOkButton();

    PanelSwitch panelSwitch{this, 0.66f};
};

class NewStonePanel final : public Behaviour, public AnimationEventReceiver {
public:
    Ref<Image> icon, coinIconImage;
    Ref<Text> coinPriceText;
    Ref<Button> okButton;
    /// Optional: what was found, and the words before its price.
    Ref<Text> nameText, worthText;
    Signal<void()> OnClickedOkButton, OnPlaySENewStone;

    /// A panel that is already up just changes its contents.
    void ShowUI(const StoneUIData& stone);
    void HideUI() { panelSwitch.ForceHide(); }
    bool IsShowing() const { return panelSwitch.IsShowing(); }

    /// The show clip's event "PlaySE" is the cue for the fanfare.
    void OnAnimationEvent(const std::string& name, const std::string& text) override;
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    PanelSwitch panelSwitch{this, 1};
};

}  // namespace Velmora
