/*
 * Ties the collection button, the list, the detail panel and the find card together, and passes
 * their events on through this canvas's own signals. The panels don't call each other: a tile
 * click in the list comes here and opens the details, and an upgrade in the details goes out
 * through OnUpgrade before both are filled again. The canvas keeps no item data, and asks for it
 * through GetCollection and GetNewCollectionUIData when it needs it.
 */
#include "views/menus/collection_canvas.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"

namespace Velmora {

void CollectionCanvas::Describe(Fields& fields) {
    fields("collectionButton", collectionButton)("upgradeArrow", upgradeArrow)("collectionPanel", collectionPanel);
    fields("collectionDetailPanel", collectionDetailPanel)("newCollectionPanel", newCollectionPanel);
}

void CollectionCanvas::OnCreated() {
    collectionButton->onClick.Add(this, &CollectionCanvas::ClickCollectionButton);

    collectionPanel->OnCollectionItemButtonClicked.Add(this, &CollectionCanvas::ShowCollectionDetailPanel);
    collectionPanel->OnCloseButtonClicked.Add(this, [this] { OnCollectionPanelCloseButtonClicked(); });
    // Hiding the list takes the details down too, whoever hid it. The details' HideUI raises no
    // signal, so OnCollectionDetailPanelHidden comes from their close buttons alone.
    collectionPanel->OnHidden.Add(this, [this] {
        collectionDetailPanel->HideUI();
        OnCollectionPanelHidden();
    });

    collectionDetailPanel->OnUpgradeButtonClicked.Add(this, &CollectionCanvas::Upgrade);
    collectionDetailPanel->OnCloseButtonClicked.Add(this, [this] { OnCollectionDetailPanelHidden(); });

    newCollectionPanel->OnOkButtonClicked.Add(this, [this] { OnNewCollectionPanelHidden(); });
    newCollectionPanel->OnPlaySENewCollection.Add(this, [this] { OnPlaySENewCollection(); });
}

void CollectionCanvas::SetCollectionButtonShown(bool isShown) { collectionButton->Self().SetActive(isShown); }

void CollectionCanvas::SetUpgradeArrowShown(bool isShown) { upgradeArrow->SetBool("boo_show", isShown); }

void CollectionCanvas::ClickCollectionButton() {
    OnCollectionButtonClicked();
    collectionPanel->ShowUI(GetCollection());
    OnCollectionPanelShown();
}

void CollectionCanvas::ShowCollectionDetailPanel(const CollectionUIData& data) {
    OnCollectionDetailPanelShown();
    collectionDetailPanel->ShowUI(data);
}

// OnUpgrade has to come first, because the two queries after it read the state that it changed.
// The record is a copy from before the upgrade, and serves only to ask for the same item again.
void CollectionCanvas::Upgrade(CollectionUIData data) {
    OnUpgrade(data);
    collectionPanel->UpdateUI(GetCollection());
    collectionDetailPanel->UpdateUI(GetNewCollectionUIData(data));
}

void CollectionCanvas::ShowNewCollectionPanel(const CollectionUIData& data,
                                              std::function<void()> onRewardButtonClicked) {
    // Each find brings its own callback, so it is in place before the card can be pressed.
    newCollectionPanel->OnRewardButtonClicked.Set(this, std::move(onRewardButtonClicked));
    newCollectionPanel->ShowUI(data);
}

}  // namespace Velmora
