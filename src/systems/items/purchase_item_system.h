// Keeps the records of items that the player holds for a time, and runs the timed sales. A product's sale is followed
// by a pause in which it is not offered again. Sales and pauses go by the wall clock and survive restarts.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

class AdvertizementUtility;
struct AdsSaveData;
struct PurchaseItemSaveData;
struct PurchaseItemsSaveData;
struct PurchasingSaveData;

class PurchaseItemSystem final : public AGameSystem, public IUpdateSystem {
public:
    PurchaseItemSystem(std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData,
                       std::shared_ptr<PurchasingSaveData> purchasingSaveData, std::shared_ptr<AdsSaveData> adsSaveData,
                       Ref<AdvertizementUtility> advertizementUtility);

    void SetupEvents() override;
    void SystemSetupBeforeStart() override { LoadAdsSaveData(); }
    void OnUpdate(float deltaTime) override;

private:
    PurchaseItemSaveData& SetSaveData(const std::string& id, float seconds);
    void RemoveSaveData(std::string id);
    void LoadAdsSaveData();

    void StartNoAdsPriceOff();
    Routine StartPriceOffDelay(Ref<PurchasePriceOff> priceOff);
    void StartPriceOff(Ref<PurchasePriceOff> priceOff);
    void EndPriceOffs();

    std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData;
    std::shared_ptr<PurchasingSaveData> purchasingSaveData;
    std::shared_ptr<AdsSaveData> adsSaveData;
    Ref<AdvertizementUtility> advertizementUtility;
    /// The no-ads sale has been raised in this scene.
    bool isInstOnes = false;
    float sinceEndTest = 0;
};

}  // namespace Velmora
