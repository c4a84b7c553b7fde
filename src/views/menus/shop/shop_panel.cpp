/*
 * Fills the shop's free, token and daily cards, turns their presses into signals and confirms what
 * was received. The free and daily cards pass a callback along with their signal, and the
 * confirmation waits until that is run; token cards show it straight after theirs. Stock,
 * affordability and connection states arrive from outside and are kept by the cards, so ShowUI can
 * apply them again at each opening.
 */
#include "views/menus/shop/shop_panel.h"

#include "base/log.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "model/definitions/shop_offers.h"
#include "model/missions/reward_item_attribute.h"
#include "model/save/player_in_game_save_data.h"
#include "services/ads/ad_type_definition.h"
#include "views/menus/shop/shop_you_got_panel.h"

namespace Velmora {

std::array<Ref<ShopGoodsPanel>, 3> ShopPanel::TokenCards() const {
    return {tntTokenFreePanel, tntTokenFreePanel2, tntTokenFreePanel3};
}

std::array<Ref<ShopGoodsPanel_DailyOffer>, 3> ShopPanel::DailyCards() const {
    return {dailyOffer1Panel, dailyOffer2Panel, dailyOffer3Panel};
}

void ShopPanel::Setup() {
    youGotPanel->Self().SetActive(false);
    for (const Ref<Button>& button : closeButtons) button->onClick.Add(this, &ShopPanel::HideUI);
}

void ShopPanel::SetupGoodsPanels() {
    for (const auto& section : shopEachRootPanels) section->SetupGoodsPanels();
}

void ShopPanel::SetupSE(const std::function<void()>& play) {
    for (const auto& section : shopEachRootPanels) section->SetupPanelButtonSE(play);
}

void ShopPanel::SetupFreePanel() {
    // The braces give Title and Price and leave mode at Available. The title doubles as the amount
    // in the confirmation, so changing it changes both.
    tntFreePanel->Setup({"1", "FREE"}, [this] {
        // The callback captures this and can outlast the call, hence WhileAlive.
        OnClickFreeRewardButton(tntFreePanel->itemId, AdTypeDefinition::RewardAdType_Shop_TNT,
                                WhileAlive(this, [this] { ShowYouGot(*tntFreePanel); }));
    });
    SetupTokenCard(tntTokenFreePanel, {"1", "40"});
    SetupTokenCard(tntTokenFreePanel2, {"10", "300"});
    SetupTokenCard(tntTokenFreePanel3, {"25", "600"});
}

void ShopPanel::SetupTokenCard(Ref<ShopGoodsPanel> card, const ShopGoodsPanel::GoodsUIData& terms) {
    card->Setup(terms, [this, card] {
        // ClickBuyButton has already dropped the press if isCanBuy is false, so nothing is checked
        // here before the confirmation.
        OnClickFreeTokenButton(card->itemId);
        ShowYouGot(*card);
    });
}

void ShopPanel::SetupDailyOfferPanel(const RecordList<DailyOfferSaveData>& records) {
    for (const auto& card : DailyCards()) {
        const DailyOfferAttribute& offer = *card->dailyOfferAttribute;
        // An offer without a record counts as having 0 left, so its card starts sold out.
        const auto record = FindById(records, offer.id);
        card->Setup(
            {{std::to_string(offer.rewardItemAttribute->getAmount), "FREE"}, record ? record->restOfferCount : 0},
            [this, card] { ClaimDailyOffer(card); });
    }
}

void ShopPanel::ClaimDailyOffer(Ref<ShopGoodsPanel_DailyOffer> card) {
    // A sold-out card can still be pressed, so the claim is stopped here, before the signal. The
    // stock is not lowered in this method; the card changes when SetDailyOfferData brings a new
    // record.
    if (!card->CanClickButton()) return;
    const Ref<DailyOfferAttribute> offer = card->dailyOfferAttribute;
    const auto confirm = [this, offer] {
        ShowYouGot(offer->rewardItemAttribute->GetSprite(nullptr),
                   std::to_string(offer->rewardItemAttribute->getAmount));
    };
    OnClickDailyOfferButton(card->itemId, offer->id, AdTypeDefinition::RewardAdType_Shop_Token,
                            WhileAlive(this, confirm));
}

void ShopPanel::ShowYouGot(const ShopGoodsPanel& card) {
    // The amount is read from the first title, so the card needs at least one and must have been
    // set up.
    ShowYouGot(card.iconImage->sprite, card.titleTexts.at(0)->text);
}

void ShopPanel::ShowYouGot(Ref<Sprite> icon, const std::string& amount) {
    // A sale can replace the shop while an ad plays. The confirmation must not lie in wait for the next visit.
    if (panelSwitch.IsShowing()) youGotPanel->ShowUI(icon, amount);
}

void ShopPanel::ShowUI() {
    if (!panelSwitch.Show()) return;
    // Writes the stored states to the looks again: isCanBuy for token cards, isSoldOut for daily
    // cards.
    for (const auto& card : TokenCards()) card->OpenPanel();
    for (const auto& card : DailyCards()) card->OpenPanel();
}

void ShopPanel::HideUI() {
    // ShopCanvas answers OnCloseButtonClicked with HidePanel, which calls this method again. That
    // repeat has to find Hide refusing, or the two would keep calling each other.
    if (panelSwitch.Hide([this] { OnCloseButtonClicked(); })) youGotPanel->HideUI();
}

void ShopPanel::SetPositionY(int index) {
    // An index outside the list makes at() throw.
    const auto section = shopEachRootPanels.at(index)->Self().Get<RectTransform>();
    // The position is that of the section's centre, so half the height is taken off to reach its
    // top edge: a centre 900 down with a height of 600 gives 600, less the buffer below.
    const float top = std::abs(section->AnchoredPosition().y) - section->Height() / 2;
    shopPanelTransform->SetAnchoredPosition({0, top - BUFFER_POSITION_Y});
    // Leftover scroll momentum would carry the list away from the section just reached.
    if (const auto scrollView = shopPanelTransform->Self().GetInParent<ScrollView>()) scrollView->StopMovement();
}

void ShopPanel::Update() {
    if (!panelSwitch.IsShowing()) return;
    // Counts down to the end of the day: at 21:30:15 the text reads "Reset: 2h 29m 45s".
    const TimeSpan left = TimeSpan::FromDays(1) - Time::Now().TimeOfDay();
    dailyOfferResetTimeText->text = fmt::format("Reset: {}h {}m {}s", left.Hours(), left.Minutes(), left.Seconds());
}

void ShopPanel::SetDailyOfferData(const DailyOfferSaveData& record) {
    // The first card with this offer id takes the record; an unknown id changes nothing.
    for (const auto& card : DailyCards())
        if (card->dailyOfferAttribute->id == record.id)
            return card->SetData({record.isRestFree, record.restOfferCount});
}

void ShopPanel::CheckBuyEnoughToken(const std::string& id, bool isEnough) {
    for (const auto& card : TokenCards()) {
        if (card->itemId != id) continue;
        // Every coin that is earned asks again, so only changes are worth a line.
        if (card->isCanBuy != isEnough) Log::Info("CheckBuyEnoughToken: {}, {}", id, isEnough ? "True" : "False");
        // Comes after the comparison above, because it overwrites isCanBuy.
        return card->CanBuyEnoughToken(isEnough);
    }
}

void ShopPanel::CheckNetWark(bool isConnect) {
    for (const auto& section : shopEachRootPanels) section->CheckConnectInternet(isConnect);
    // The daily cards come second: a section may list one and would have set its look from the
    // connection alone, so the sold-out state has to be applied last.
    for (const auto& card : DailyCards()) card->CheckConnectInternet(isConnect);
}

bool ShopPanel::IsRemainDailyOffer() const {
    // A card that has had no data yet counts as remaining, since isSoldOut starts false.
    // ShopCanvas uses the answer for its badge.
    return std::ranges::any_of(DailyCards(), [](const auto& card) { return card->CanClickButton(); });
}

std::vector<Ref<DailyOfferAttribute>> ShopPanel::GetDailyOfferAttributes() const {
    std::vector<Ref<DailyOfferAttribute>> offers;
    for (const auto& card : DailyCards()) offers.push_back(card->dailyOfferAttribute);
    return offers;
}

std::vector<std::string> ShopPanel::GetTntTokenOfferIds() const {
    // These are the ids that CheckBuyEnoughToken matches against.
    return {tntTokenFreePanel->itemId, tntTokenFreePanel2->itemId, tntTokenFreePanel3->itemId};
}

void ShopPanel::Describe(Fields& fields) {
    fields("shopPanelTransform", shopPanelTransform)("closeButtons", closeButtons);
    fields("shopEachRootPanels", shopEachRootPanels)("youGotPanel", youGotPanel);
    fields("tntFreePanel", tntFreePanel)("tntTokenFreePanel", tntTokenFreePanel);
    fields("tntTokenFreePanel2", tntTokenFreePanel2)("tntTokenFreePanel3", tntTokenFreePanel3);
    fields("dailyOfferResetTimeText", dailyOfferResetTimeText)("dailyOffer1Panel", dailyOffer1Panel);
    fields("dailyOffer2Panel", dailyOffer2Panel)("dailyOffer3Panel", dailyOffer3Panel);
    fields("vipPanel", vipPanel)("noAdsOneDayPanel", noAdsOneDayPanel)("noAdsForeverPanel", noAdsForeverPanel);
    fields("tnt10Panel", tnt10Panel)("tnt20Panel", tnt20Panel);
    fields("goldenPickaxe60MinutesPanel", goldenPickaxe60MinutesPanel);
    fields("goldenPickaxe24HoursPanel", goldenPickaxe24HoursPanel);
    fields("scooter60MinutesPanel", scooter60MinutesPanel)("scooter24HoursPanel", scooter24HoursPanel);
    fields("token200Panel", token200Panel)("token600Panel", token600Panel)("token950Panel", token950Panel);
    fields("token1500Panel", token1500Panel)("token3300Panel", token3300Panel)("token5500Panel", token5500Panel);
}

}  // namespace Velmora
