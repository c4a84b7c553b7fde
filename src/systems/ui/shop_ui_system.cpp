/*
 * Runs the shop canvas from hub events and from two saves, one for running sales and one for
 * whether the shop button has been unlocked. The spawn event supplies the canvas and prepares its
 * goods panels; the set-up before the start then binds the callbacks and restores the button and
 * the sales. After that, currency changes refresh what is affordable, and the update watches the
 * play state and the network.
 */
#include "systems/ui/shop_ui_system.h"

#include "model/components/menu_components.h"
#include "model/definitions/purchase_price_off.h"
#include "model/economy/product_definition.h"
#include "model/resources_data.h"
#include "model/save/player_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "views/menus/shop/shop_canvas.h"

namespace Velmora {

void ShopUISystem::SetupEvents() {
    using Self = ShopUISystem;
    GameEvent& hub = *gameEvent;
    hub.onSpawnedEntity.Add(this, &Self::OnSpawnedEntity);
    hub.onShowShopPanel.Add(this, &Self::ShowShopPanel);
    hub.onHideShopPanel.Add(this, [this] { View().HidePanel(); });
    hub.onHideSalePanel.Add(this, [this] { View().HideSalePanel(); });
    // The sale itself is not used here; its start just unlocks the shop button. The sale's own
    // button comes through onCreateSaleButton.
    hub.onStartPriceOff.Add(this, [this](Ref<PurchasePriceOff>) { ShowShopUIButton(); });
    hub.onInitializeDailyOfferSaveData.Add(this, [this] { return View().shopPanel->GetDailyOfferAttributes(); });
    hub.onSetupDailyOfferPanel.Add(this,
                                   [this](const auto& records) { View().shopPanel->SetupDailyOfferPanel(records); });
    hub.onResetDailyOfferSaveData.Add(this, [this](const auto& records) { View().ResetDailyOffer(records); });
    hub.onSetDailyOfferData.Add(this, [this](const auto& record) { View().shopPanel->SetDailyOfferData(*record); });
    // Whatever currency changed, all token offers are checked again.
    hub.onUpdateCurrencyUI.Add(this, [this](auto...) { CanBuyEnoughToken(); });
    hub.onCreateSaleButton.Add(this, &Self::CreateSaleButtons);
}

void ShopUISystem::SystemSetupBeforeStart() {
    ShopCanvas& canvas = View();
    // Both receivers take the callback without an owner beside it, so WhileAlive is what ties it
    // to this system.
    const auto playOpenSE = WhileAlive(this, [this] { gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true); });
    canvas.OnShowShopUI.Set(this, &ShopUISystem::OnShown);
    canvas.OnHideShopUI.Set(this, &ShopUISystem::HidePanel);
    canvas.OnPlaySE.Set(playOpenSE);
    canvas.OnShowSalePanelSE.Set(this, [this] { gameEvent->PlayFlatSE(Tuning().newStoneSoundClip); });
    canvas.onGetSaleTimer.Set(this, &ShopUISystem::UpdateSaleTime);
    canvas.shopPanel->SetupFreePanel();
    canvas.shopPanel->SetupSE(playOpenSE);

    if (tutorialSaveData->isAllReadyShowShopButton) canvas.ShowButton();
    SetupFreeButtonAction();
    CanBuyEnoughToken();
    LoadSaleData();
}

void ShopUISystem::OnUpdate(float) {
    // A sale can open in the middle of a cart ride or a camera flight, whose end gives play back.
    if (gameStat->playable && View().IsOpen()) gameEvent->onChangePlayable(false);

    // The exchange stores the new state and returns the old one, so the canvas is told on a change
    // and not on every update. The stored state begins as LocalAreaNetwork: a start offline is
    // reported on the first update, a start on a local network is not.
    const NetworkReachability reachability = Input::Reachability();
    if (std::exchange(oldNetworkReachability, reachability) != reachability)
        View().CheckConnectToInternet(reachability != NetworkReachability::NotReachable);
}

// Valid once the shop entity has spawned. Code that may run earlier has to check the component
// first, as CanBuyEnoughToken does.
ShopCanvas& ShopUISystem::View() const { return *component->canvas; }

void ShopUISystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto holder = entity->GetComponent<ShopUIComponent>();
    if (!holder) return;
    component = holder;
    View().shopPanel->SetupGoodsPanels();
}

void ShopUISystem::ShowShopPanel(int index) {
    ShowShopUIButton();
    View().ShowPanel();
    View().SetPositionY(index);
}

void ShopUISystem::ShowShopUIButton() {
    // The flag lives in the tutorial save data, and SystemSetupBeforeStart reads it to bring the
    // button back.
    tutorialSaveData->isAllReadyShowShopButton = true;
    View().ShowButton();
}

void ShopUISystem::OnShown() {
    // This request also reaches the shop's own hide handlers, and hiding can give play back, so
    // the block comes after it.
    gameEvent->onHideAllUIPanels();
    gameEvent->onChangePlayable(false);
}

void ShopUISystem::HidePanel() {
    // Pop-ups are not closed with the menus. One that is still up gives play back itself.
    if (!gameStat->currentOpenUI && !gameEvent->getIsFieldItemUIShowing()) gameEvent->onChangePlayable(true);
}

void ShopUISystem::SetupFreeButtonAction() {
    ShopPanel& panel = *View().shopPanel;
    panel.OnClickFreeTokenButton.Set(this, [this](const std::string& id) { gameEvent->onShopFreeTokenItem(id); });
    panel.OnClickFreeRewardButton.Set(this,
                                      [this](const auto&... claim) { gameEvent->onShopFreeRewardItem(claim...); });
    panel.OnClickDailyOfferButton.Set(this,
                                      [this](const auto&... claim) { gameEvent->onShopFreeDailyOfferItem(claim...); });
}

void ShopUISystem::CanBuyEnoughToken() {
    if (!component) return;
    ShopPanel& panel = *View().shopPanel;
    const std::vector<std::string> ids = panel.GetTntTokenOfferIds();
    const auto affordable = gameEvent->onCanBuyEnoughToken(ids);
    // Offers missing from the hub's answer are skipped and keep the look they had.
    for (const std::string& id : ids)
        if (affordable.contains(id)) panel.CheckBuyEnoughToken(id, affordable.at(id));
}

void ShopUISystem::LoadSaleData() {
    const auto& definitions = Tuning().purchasePriceOffList;
    for (const auto& sale : purchasingSaveData->priceOffStatus.elementList) {
        const auto found = std::ranges::find_if(
            definitions, [&](const auto& priceOff) { return priceOff->productDefinition->uniqueID == sale.key; });
        // A saved sale whose product is no longer among the definitions gets no button. The false
        // keeps the sale panel from being asked to open during loading.
        if (found != definitions.end()) CreateSaleButtons(*found, false);
    }
}

void ShopUISystem::CreateSaleButtons(Ref<PurchasePriceOff> priceOff, bool isShowPanel) {
    View().CreateSaleButton({.ID = priceOff->productDefinition->uniqueID,
                             .Title = priceOff->title,
                             .Icon = priceOff->iconList,
                             .Desc = priceOff->description},
                            isShowPanel);
}

// An unknown id counts as 0 seconds left and so reads like a finished sale. Fractions are cut off:
// 7325.8 becomes 7325 and gives "2h 2m", 3599.5 gives "59m 59s", and 0.5 still gives "0m 0s".
std::string ShopUISystem::UpdateSaleTime(const std::string& id) const {
    const auto* sale = purchasingSaveData->priceOffStatus.GetElement(id);
    const double left = sale ? sale->value.SecondsLeft() : 0;
    if (left <= 0) return {};
    const int seconds = TruncateToInt(left);
    if (seconds >= 3600) return fmt::format("{}h {}m", seconds / 3600, seconds % 3600 / 60);
    return fmt::format("{}m {}s", seconds / 60, seconds % 60);
}

}  // namespace Velmora
