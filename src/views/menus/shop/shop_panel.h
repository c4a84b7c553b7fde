// The scrolling shop. It fills in the cards of the goods that cost tokens or an ad, passes their presses on, and
// confirms what was received.
#pragma once

#include <array>

#include "model/save/save_record.h"
#include "views/menus/shop/shop_goods_panel.h"
#include "views/panel_switch.h"

namespace Velmora {

class RectTransform;
class ShopYouGotPanel;
class Sprite;
struct DailyOfferSaveData;

class ShopPanel final : public Behaviour {
public:
    /// A section that is scrolled to stops this far below the top.
    static constexpr float BUFFER_POSITION_Y = 100;

    /// The scrolled content.
    Ref<RectTransform> shopPanelTransform;
    std::vector<Ref<Button>> closeButtons;
    std::vector<Ref<ShopEachRootPanel>> shopEachRootPanels;
    Ref<ShopYouGotPanel> youGotPanel;

    Ref<ShopGoodsPanel> tntFreePanel, tntTokenFreePanel, tntTokenFreePanel2, tntTokenFreePanel3;
    Ref<Text> dailyOfferResetTimeText;
    Ref<ShopGoodsPanel_DailyOffer> dailyOffer1Panel, dailyOffer2Panel, dailyOffer3Panel;
    // The packaged goods. Nothing is sold for money, so their presses have no handler.
    Ref<ShopGoodsPanel> vipPanel, noAdsOneDayPanel, noAdsForeverPanel, tnt10Panel, tnt20Panel;
    Ref<ShopGoodsPanel> goldenPickaxe60MinutesPanel, goldenPickaxe24HoursPanel, scooter60MinutesPanel,
        scooter24HoursPanel;
    Ref<ShopGoodsPanel> token200Panel, token600Panel, token950Panel, token1500Panel, token3300Panel, token5500Panel;

    /// Raised once the panel has gone, however it was closed.
    Signal<void()> OnCloseButtonClicked;
    Signal<void(const std::string& id)> OnClickFreeTokenButton;
    Signal<void(const std::string& id, int placement, std::function<void()> onSucceed)> OnClickFreeRewardButton;
    Signal<void(const std::string& rewardId, const std::string& offerId, int placement,
                std::function<void()> onSucceed)>
        OnClickDailyOfferButton;

    void Setup();
    void SetupGoodsPanels();
    void SetupSE(const std::function<void()>& play);
    void SetupFreePanel();
    void SetupDailyOfferPanel(const RecordList<DailyOfferSaveData>& records);

    void ShowUI();
    void HideUI();
    void SetPositionY(int index);

    void SetDailyOfferData(const DailyOfferSaveData& record);
    void CheckBuyEnoughToken(const std::string& id, bool isEnough);
    void CheckNetWark(bool isConnect);

    bool IsRemainDailyOffer() const;
    std::vector<Ref<DailyOfferAttribute>> GetDailyOfferAttributes() const;
    std::vector<std::string> GetTntTokenOfferIds() const;

    void Describe(Fields& fields) override;

private:
    void Update() override;
    std::array<Ref<ShopGoodsPanel>, 3> TokenCards() const;
    std::array<Ref<ShopGoodsPanel_DailyOffer>, 3> DailyCards() const;
    void SetupTokenCard(Ref<ShopGoodsPanel> card, const ShopGoodsPanel::GoodsUIData& terms);
    void ClaimDailyOffer(Ref<ShopGoodsPanel_DailyOffer> card);
    void ShowYouGot(const ShopGoodsPanel& card);
    void ShowYouGot(Ref<Sprite> icon, const std::string& amount);

    PanelSwitch panelSwitch{this, 0.66f};
};

}  // namespace Velmora
