// The collection button of the play screen, with its upgrade arrow, and the way between the book's panels.
#pragma once

#include "views/game_canvas.h"
#include "views/menus/collection_panels.h"

namespace Velmora {

class CollectionCanvas final : public AGameCanvas {
public:
    Signal<std::vector<CollectionUIData>()> GetCollection;
    /// The same item as it is now.
    Signal<CollectionUIData(const CollectionUIData&)> GetNewCollectionUIData;
    Signal<void(const CollectionUIData&)> OnUpgrade;
    Signal<void()> OnCollectionButtonClicked;
    Signal<void()> OnCollectionPanelShown, OnCollectionPanelHidden, OnCollectionPanelCloseButtonClicked;
    Signal<void()> OnCollectionDetailPanelShown, OnCollectionDetailPanelHidden;
    Signal<void()> OnNewCollectionPanelHidden, OnPlaySENewCollection;

    void SetCollectionButtonShown(bool isShown);
    void SetUpgradeArrowShown(bool isShown);
    void HideCollectionPanel() { collectionPanel->HideUI(); }
    /// The reward button calls back in place of `OnNewCollectionPanelHidden`.
    void ShowNewCollectionPanel(const CollectionUIData& data, std::function<void()> onRewardButtonClicked);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ClickCollectionButton();
    void ShowCollectionDetailPanel(const CollectionUIData& data);
    void Upgrade(CollectionUIData data);

    Ref<Button> collectionButton;
    Ref<Animator> upgradeArrow;
    Ref<CollectionPanel> collectionPanel;
    Ref<CollectionDetailPanel> collectionDetailPanel;
    Ref<NewCollectionPanel> newCollectionPanel;
};

}  // namespace Velmora
