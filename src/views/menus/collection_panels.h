// The panels of the collection book: the list with a tile for each held item, one item's details, and the card that
// announces a find.
#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/animation/animation_clip.h"
#include "views/menus/collection_ui_data.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
struct CollectionDatabase;

class CollectionItemButton final : public Behaviour {
public:
    Signal<void()> OnClicked;

    void ShowUI(const CollectionUIData& data);
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<Image> icon, countFillBar;
    Ref<Text> levelText, countText;
    Ref<Animator> upgradeArrow;
};

/// A place in the book for one treasure, drawn under the tiles: where no tile covers it, it shows the outline of a
/// treasure still to find.
class CollectionSlot final : public Behaviour {
public:
    Ref<Image> shape;

    void ShowUI(Ref<Sprite> stillToFind);
    void Describe(Fields& fields) override { fields("shape", shape); }
};

class CollectionPanel final : public Behaviour {
public:
    Signal<void(const CollectionUIData&)> OnCollectionItemButtonClicked;
    Signal<void()> OnHidden, OnCloseButtonClicked;

    void ShowUI(const std::vector<CollectionUIData>& collection);
    void UpdateUI(const std::vector<CollectionUIData>& collection);
    void HideUI();
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ClickHideButton();
    void ShowWhatIsLeftToFind(const std::vector<CollectionUIData>& collection);

    PanelSwitch panelSwitch{this, 0.66f};
    Ref<CollectionItemButton> collectionItemButtonTemplate;
    Ref<Transform> collectionItemButtonsParent;
    std::vector<Ref<Button>> closeButtons;
    // Optional, around the tiles: a slot for every treasure of the book, laid out as the tiles are and under them,
    // and how many of the book's treasures are held.
    Ref<CollectionDatabase> book;
    Ref<CollectionSlot> slotTemplate;
    Ref<Transform> slotsParent;
    Ref<Text> foundText;
};

class CollectionDetailPanel final : public Behaviour {
public:
    /// Only for an item that can level up.
    Signal<void(CollectionUIData)> OnUpgradeButtonClicked;
    Signal<void()> OnCloseButtonClicked;

    void ShowUI(const CollectionUIData& data);
    void UpdateUI(const CollectionUIData& data);
    void HideUI() { panelSwitch.Hide(); }
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ClickUpgradeButton();
    void ClickCloseButton();

    PanelSwitch panelSwitch{this, 0.33f};
    Ref<Text> titleText, descText, valueBeforeText, valueAfterText;
    Ref<CollectionItemButton> collectionItemButton;
    Ref<Button> upgradeButton;
    Ref<CanvasGroup> upgradeButtonCG;
    std::vector<Ref<Button>> closeButtons;
    CollectionUIData shown;
};

class NewCollectionPanel final : public Behaviour, public AnimationEventReceiver {
public:
    static constexpr float DELAY_PLAY_BEAT_COUNT_TEXT = 2.3f;
    static constexpr float DELAY_SET_COUNT_TEXT = 2.5f;

    struct CountPanel {
        Ref<Animator> animator;
        Ref<Text> text;
        Ref<Image> fill;

        void Describe(Fields& fields);
    };

    Signal<void()> OnOkButtonClicked, OnRewardButtonClicked, OnPlaySENewCollection;

    /// The record already counts the copy that was found. A second find takes the first one's place.
    void ShowUI(const CollectionUIData& data);
    void OnAnimationEvent(const std::string& name, const std::string& text) override;
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void DisplayNewTextOrCount(const CollectionUIData& data);
    Routine CountUpIE(int count, int maxCount);
    void Answer(const Signal<void()>& answer);

    PanelSwitch panelSwitch{this, 0.88f};
    Ref<Image> icon;
    CountPanel countPanel;
    Ref<SceneObject> newText;
    Ref<Text> nameText, effectDescText, effectValueText;
    Ref<Button> okButton, rewardButton;
    Routine countUp;
};

}  // namespace Velmora
