// Binds the shop canvas to the game: when the shop button shows, opening and closing in step with the other menus,
// what the player can afford, the buttons and countdowns of running sales, and the offline look.
#pragma once

#include <memory>

#include "engine/input/input.h"
#include "systems/framework/game_system.h"

namespace Velmora {

class ShopCanvas;
struct PurchasingSaveData;
struct ShopUIComponent;
struct TutorialSaveData;

class ShopUISystem final : public AGameSystem, public IUpdateSystem {
public:
    ShopUISystem(std::shared_ptr<PurchasingSaveData> purchasingSaveData,
                 std::shared_ptr<TutorialSaveData> tutorialSaveData)
        : purchasingSaveData(std::move(purchasingSaveData)), tutorialSaveData(std::move(tutorialSaveData)) {}

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    ShopCanvas& View() const;
    void OnSpawnedEntity(Ref<Entity> entity);

    void ShowShopPanel(int index);
    void ShowShopUIButton();
    void OnShown();
    void HidePanel();

    void SetupFreeButtonAction();
    void CanBuyEnoughToken();

    void LoadSaleData();
    void CreateSaleButtons(Ref<PurchasePriceOff> priceOff, bool isShowPanel);
    /// Empty once the sale is over.
    std::string UpdateSaleTime(const std::string& id) const;

    std::shared_ptr<PurchasingSaveData> purchasingSaveData;
    std::shared_ptr<TutorialSaveData> tutorialSaveData;
    Ref<ShopUIComponent> component;
    NetworkReachability oldNetworkReachability = NetworkReachability::LocalAreaNetwork;
};

}  // namespace Velmora
