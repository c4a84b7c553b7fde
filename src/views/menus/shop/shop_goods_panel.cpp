/*
 * Keeps a card's look and button in step with its offer, the connection and whether its price can
 * be met. A press passes through ClickBuyButton, which checks isCanBuy before it raises the sound
 * and buy signals. Daily cards add a sold-out state and store it beside the connection state, so
 * either can change and the look is worked out from both. Sections pass their calls on to the
 * cards they list.
 */
#include "views/menus/shop/shop_goods_panel.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Velmora {

void ShopGoodsPanel::Setup() { buyButton->onClick.Set(this, &ShopGoodsPanel::ClickBuyButton); }

void ShopGoodsPanel::Setup(const GoodsUIData& data, std::function<void()> onBuyButtonClicked) {
    for (const Ref<Text>& title : titleTexts) title->SetText(data.Title);
    // This also sets the button and the look of an online card, so the bought state has to be
    // applied after it or it would be overwritten.
    CheckInternetConnection(data.mode != ButtonMode::NoInternet);
    // Offline, the price texts and the buy action stay as they were.
    if (data.mode == ButtonMode::NoInternet) return;

    const bool isBought = data.mode == ButtonMode::Bought;
    buyButton->interactable = !isBought;
    SetLook(isBought, true);
    for (const Ref<Text>& price : priceTexts) price->SetText(isBought ? "BOUGHT" : data.Price);
    if (!isBought) OnBuyButtonClicked.Set(std::move(onBuyButtonClicked));
}

void ShopGoodsPanel::CanBuyEnoughToken(bool isEnable) {
    // Kept for OpenPanel and ClickBuyButton. The button stays interactable, and a press on a card
    // that cannot be paid for is dropped without a sound.
    isCanBuy = isEnable;
    priceButtonAnimator->SetBool("boo_enabled", isEnable);
}

void ShopGoodsPanel::CheckInternetConnection(bool isEnable) {
    buyButton->interactable = isEnable;
    wifiXImage->SetActive(!isEnable);
    SetLook(!isEnable, isEnable);
}

void ShopGoodsPanel::DailyOfferSoldOut(bool isSoldOut, bool isConnectInternet) {
    // Both conditions count: with stock left but no connection, the card is still dimmed and its
    // price hidden.
    const bool isOnOffer = isConnectInternet && !isSoldOut;
    SetLook(!isOnOffer, isOnOffer);
}

void ShopGoodsPanel::ClickBuyButton() {
    if (!isCanBuy) return;
    Self().Get<Animator>()->Play("click", Animator::anyLayer, 0);
    OnPlaySE();
    OnBuyButtonClicked();
}

void ShopGoodsPanel::SetLook(bool isDimmed, bool showsPrice) {
    Self().Get<Animator>()->SetBool("boo_dimmed", isDimmed);
    for (const Ref<Text>& price : priceTexts) price->Self().SetActive(showsPrice);
}

void ShopGoodsPanel::Describe(Fields& fields) {
    fields("iconImage", iconImage)("titleTexts", titleTexts)("priceTexts", priceTexts)("wifiXImage", wifiXImage);
    fields("buyButton", buyButton)("itemId", itemId)("priceButtonAnimator", priceButtonAnimator);
}

void ShopGoodsPanel_DailyOffer::Setup(const GoodsUIData_DailyOffer& data, std::function<void()> onBuyButtonClicked) {
    // The base name is spelled out because this class's Setup hides both base overloads.
    ShopGoodsPanel::Setup();
    ShopGoodsPanel::Setup(data, std::move(onBuyButtonClicked));
    SetData({.restOfferCount = data.RedBadgeCount});
}

void ShopGoodsPanel_DailyOffer::SetData(DailyOfferData data) {
    redBadgeText->SetText(std::to_string(data.restOfferCount));
    // Must be set before OpenPanel, which reads it. With 3 left the badge shows "3"; with 0 the
    // badge goes and the card is greyed out.
    isSoldOut = data.restOfferCount <= 0;
    OpenPanel();
}

void ShopGoodsPanel_DailyOffer::OpenPanel() {
    redBadge->SetActive(!isSoldOut);
    SetButtonEnable(!isSoldOut);
    priceButtonAnimator->SetBool("boo_enabled", !isSoldOut);
}

void ShopGoodsPanel_DailyOffer::CheckConnectInternet(bool isEnable) {
    isConnectInternet = isEnable;
    CheckInternetConnection(isEnable);
    // Coming online must not make a sold-out card look available.
    SetButtonEnable(!isSoldOut);
}

void ShopGoodsPanel_DailyOffer::SetButtonEnable(bool isEnable) {
    // Changes the look and leaves interactable alone. A press on a sold-out card is turned away by
    // ShopPanel::ClaimDailyOffer.
    grayOutFilterImage->SetActive(!isEnable);
    if (soldOutText) soldOutText->SetActive(!isEnable);
    DailyOfferSoldOut(!isEnable, isConnectInternet);
}

void ShopGoodsPanel_DailyOffer::Describe(Fields& fields) {
    ShopGoodsPanel::Describe(fields);
    fields("redBadge", redBadge)("redBadgeText", redBadgeText)("dailyOfferAttribute", dailyOfferAttribute);
    fields("grayOutFilterImage", grayOutFilterImage)("soldOutText", soldOutText);
}

std::vector<Ref<ShopGoodsPanel>> ShopEachRootPanel::Cards() const {
    std::vector<Ref<ShopGoodsPanel>> cards;
    for (const ShopEachRoot& root : shopEachRoots)
        cards.insert(cards.end(), root.shopGoodsPanels.begin(), root.shopGoodsPanels.end());
    return cards;
}

void ShopEachRootPanel::SetupGoodsPanels() {
    for (const auto& card : Cards()) card->Setup();
}

void ShopEachRootPanel::SetupPanelButtonSE(const std::function<void()>& onPlaySE) {
    for (const auto& card : Cards()) card->OnPlaySE.Set(onPlaySE);
}

void ShopEachRootPanel::CheckConnectInternet(bool isEnable) {
    // CheckInternetConnection is not virtual, so a daily card listed here is treated as a plain
    // one.
    for (const auto& card : Cards()) card->CheckInternetConnection(isEnable);
}

}  // namespace Velmora
