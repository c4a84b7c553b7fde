/*
 * Opens and closes the shop and the sale panel on one canvas, with front recording which of them
 * holds it. ShowPanel and the sale buttons raise OnShowShopUI before taking the front through
 * SetFront, which also picks the sorting order. Closing goes through Release, which puts the
 * canvas back and raises OnHideShopUI.
 */
#include "views/menus/shop/shop_canvas.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "model/display/sorting_order.h"

namespace Velmora {

void ShopCanvas::OnCreated() {
    button->onClick.Add(this, &ShopCanvas::ClickButton);
    button->Self().SetActive(false);
    shopPanel->Setup();
    shopPanel->OnCloseButtonClicked.Add(this, &ShopCanvas::HidePanel);
    DestroySaleButtons();
}

void ShopCanvas::ClickButton() {
    button->Self().Get<Animator>()->Play("click", Animator::anyLayer, 0);
    OnPlaySE();
    ShowPanel();
    SetPositionY(0);
}

void ShopCanvas::ShowButton() {
    button->Self().SetActive(true);
    redBadge->SetActive(shopPanel->IsRemainDailyOffer());
}

void ShopCanvas::ShowPanel() {
    OnShowShopUI();
    SetFront(Front::Shop);
    shopPanel->ShowUI();
}

void ShopCanvas::SetPositionY(int index) {
    shopPanel->SetPositionY(index);
    if (!button->Self().IsActiveSelf()) ShowButton();
}

void ShopCanvas::HidePanel() {
    // Runs on a direct call and again when the panel raises OnCloseButtonClicked. The first pass
    // sets front to None, so the second reports no further closing.
    Release(Front::Shop);
    shopPanel->HideUI();
    redBadge->SetActive(shopPanel->IsRemainDailyOffer());
}

void ShopCanvas::ResetDailyOffer(const RecordList<DailyOfferSaveData>& records) {
    redBadge->SetActive(true);
    for (const auto& record : records) shopPanel->SetDailyOfferData(*record);
}

void ShopCanvas::CheckConnectToInternet(bool isConnected) {
    shopPanel->CheckNetWark(isConnected);
    shopSalePanel->CheckConnection(isConnected);
}

void ShopCanvas::CreateSaleButton(const ShopSalePanel::ShopSaleUIData& data, bool isShowPanel) {
    // The key is copied, so the timer can still be asked for after data has gone.
    const auto getTimer = [this, key = data.ID] { return onGetSaleTimer(key); };
    const auto open = [this, data, getTimer] {
        OnShowShopUI();
        ShowSalePanel(data, getTimer, {});
    };
    Instantiate(saleButtonTemplate, saleButtonsParent)->SetupUI(data.Icon.at(0), getTimer, open);
    if (!isShowPanel) return;
    open();
    OnShowSalePanelSE();
}

void ShopCanvas::ShowSalePanel(const ShopSalePanel::ShopSaleUIData& data, std::function<std::string()> getTimer,
                               std::function<void()> onCloseButtonClicked) {
    SetFront(Front::Sale);
    OnShowSalePanelSE();
    shopSalePanel->ShowUI(data, std::move(getTimer), [this, onCloseButtonClicked] {
        // Released before the caller's action, so that an action which opens another panel does
        // not have its front taken away here.
        Release(Front::Sale);
        if (onCloseButtonClicked) onCloseButtonClicked();
    });
}

void ShopCanvas::HideSalePanel() {
    Release(Front::Sale);
    shopSalePanel->HideUI();
}

void ShopCanvas::DestroySaleButtons() {
    // Counting down keeps the remaining indices valid if a destroyed child leaves the list at
    // once.
    for (int index = saleButtonsParent->ChildCount() - 1; index >= 0; --index) Destroy(saleButtonsParent->Child(index));
}

void ShopCanvas::SetFront(Front panel) {
    front = panel;
    Self().Get<Canvas>()->sortingOrder = IsOpen() ? SORTING_ORDER_FRONT : SORTING_ORDER_DEFAULT;
}

void ShopCanvas::Release(Front panel) {
    // A late close must not lower the canvas under a successor: if a sale has opened over the
    // shop, Release(Front::Shop) finds Front::Sale and leaves it.
    if (front != panel) return;
    // The front is given up before the signal, so listeners already see IsOpen() as false.
    SetFront(Front::None);
    OnHideShopUI();
}

void ShopCanvas::Describe(Fields& fields) {
    fields("button", button)("redBadge", redBadge)("shopPanel", shopPanel)("shopSalePanel", shopSalePanel);
    fields("saleButtonsParent", saleButtonsParent)("saleButtonTemplate", saleButtonTemplate);
}

}  // namespace Velmora
