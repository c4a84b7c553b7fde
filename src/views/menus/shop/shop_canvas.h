// The shop button, the shop, the sale buttons and the sale panel. The canvas is in front while the shop or a sale is
// open. Each opening is reported closed exactly once: at once when another menu takes its place, and otherwise when the
// panel has gone.
#pragma once

#include "views/game_canvas.h"
#include "views/menus/shop/shop_panel.h"
#include "views/menus/shop/shop_sale_views.h"

namespace Velmora {

class ShopCanvas final : public AGameCanvas {
public:
    Ref<Button> button;
    Ref<SceneObject> redBadge;
    Ref<ShopPanel> shopPanel;
    Ref<ShopSalePanel> shopSalePanel;
    Ref<Transform> saleButtonsParent;
    Ref<ShopSaleButton> saleButtonTemplate;

    /// The first is raised just before the shop or a sale opens.
    Signal<void()> OnShowShopUI, OnHideShopUI;
    Signal<void()> OnPlaySE, OnShowSalePanelSE;
    Signal<std::string(const std::string& saleKey)> onGetSaleTimer;

    bool IsOpen() const { return front != Front::None; }
    void ShowButton();
    void ShowPanel();
    /// Scrolls to a section.
    void SetPositionY(int index);
    void HidePanel();
    void ResetDailyOffer(const RecordList<DailyOfferSaveData>& records);
    void CheckConnectToInternet(bool isConnected);

    void CreateSaleButton(const ShopSalePanel::ShopSaleUIData& data, bool isShowPanel);
    void ShowSalePanel(const ShopSalePanel::ShopSaleUIData& data, std::function<std::string()> getTimer,
                       std::function<void()> onCloseButtonClicked);
    void HideSalePanel();

    void Describe(Fields& fields) override;

private:
    enum class Front { None, Shop, Sale };

    void OnCreated() override;
    void ClickButton();
    void DestroySaleButtons();
    void SetFront(Front panel);
    /// Does nothing unless that panel is the one in front.
    void Release(Front panel);

    Front front = Front::None;
};

}  // namespace Velmora
