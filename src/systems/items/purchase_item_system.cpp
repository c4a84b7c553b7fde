/*
 * Two kinds of timed state live in the save data: records of held items, which game events write
 * and remove, and sales. A sale runs in priceOffStatus, and when its time is up EndPriceOffs moves
 * its key to priceOffIntervalStatus, where the pause keeps StartPriceOff from offering it again.
 * OnUpdate drives both ends from a test once a second. The advertising events feed in as well: an
 * interstitial raises the no-ads sale, and the end of the no-ads period removes its record.
 */
#include "systems/items/purchase_item_system.h"

#include "engine/time.h"
#include "model/definitions/purchase_price_off.h"
#include "model/economy/product_definition.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"
#include "model/save/purchasing_save_data.h"
#include "services/ads/advertizement_utility.h"
#include "systems/framework/tween_system.h"

namespace Velmora {

namespace {

constexpr int maxRunningSales = 2;
// 172,800 seconds, which is two days.
constexpr int pauseSeconds = 48 * 3600;

}  // namespace

PurchaseItemSystem::PurchaseItemSystem(std::shared_ptr<PurchaseItemsSaveData> purchaseItemsSaveData,
                                       std::shared_ptr<PurchasingSaveData> purchasingSaveData,
                                       std::shared_ptr<AdsSaveData> adsSaveData,
                                       Ref<AdvertizementUtility> advertizementUtility)
    : purchaseItemsSaveData(std::move(purchaseItemsSaveData)),
      purchasingSaveData(std::move(purchasingSaveData)),
      adsSaveData(std::move(adsSaveData)),
      advertizementUtility(advertizementUtility) {}

void PurchaseItemSystem::SetupEvents() {
    using Self = PurchaseItemSystem;
    gameEvent->onSetPurchaseItemProductionSaveData.Add(
        this, [this](const std::string& id, float seconds, Ref<ProductDefinition> product) {
            PurchaseItemSaveData& record = SetSaveData(id, seconds);
            // With a null product, a record that is renewed keeps the product it had.
            if (product) record.productId = product->uniqueID;
        });
    gameEvent->onSetPurchaseItemSaveData.Add(this, &Self::SetSaveData);
    gameEvent->onRemovePurchaseItemSaveData.Add(this, &Self::RemoveSaveData);
    gameEvent->onStartPriceOff.Add(this, &Self::StartPriceOff);
    advertizementUtility->onShowInterstitial.Add(this, &Self::StartNoAdsPriceOff);
    advertizementUtility->onFinishNoAds.Add(this, [this] { RemoveSaveData("noads"); });
}

void PurchaseItemSystem::OnUpdate(float deltaTime) {
    // Once a second is as often as the shop can show a change, and spares each frame a reading of the clock per entry.
    sinceEndTest += deltaTime;
    if (sinceEndTest < 1) return;
    // The part beyond one second is dropped. That adds up to no error, since the ends are judged
    // by the time left and not by counting these tests.
    sinceEndTest = 0;
    // This removal is what opens a product for sale again, because StartPriceOff looks for the key
    // and not at the time left.
    std::erase_if(purchasingSaveData->priceOffIntervalStatus.elementList,
                  [](const auto& pause) { return pause.value.SecondsLeft() <= 0; });
    EndPriceOffs();
}

// Keeps one record per id. Renewing replaces the time instead of adding to it: with 1800 s left, a
// call with 3600 ends 3600 s from now. effectTime keeps the full length, from which the share that
// is left can be told.
PurchaseItemSaveData& PurchaseItemSystem::SetSaveData(const std::string& id, float seconds) {
    auto record = FindById(purchaseItemsSaveData->items, id);
    if (!record) record = purchaseItemsSaveData->items.emplace_back(std::make_shared<PurchaseItemSaveData>());
    record->id = id;
    record->effectTime = seconds;
    record->finishTime = DateTimeRaw(Time::Now().AddSeconds(seconds));
    return *record;
}

// The id is taken by value because a caller may pass the id of a record in this list, which the
// erasing would destroy while it is still being compared.
void PurchaseItemSystem::RemoveSaveData(std::string id) {
    std::erase_if(purchaseItemsSaveData->items, [&](const auto& record) { return record->id == id; });
}

void PurchaseItemSystem::LoadAdsSaveData() {
    // The timer is shown only when both kinds of ad are off and an end date is set; a date of 0
    // counts as none.
    if (adsSaveData->isShowBanner || adsSaveData->isShowInterstitial || adsSaveData->noAdsDepriveDate == 0) return;
    const TimeSpan left = FromBinaryDate(adsSaveData->noAdsDepriveDate) - Time::Now();
    // A period that has run out is ended by the advertising utility at its next frame, and its node would only hide.
    // From a damaged date, the seconds back to it may also reach before the calendar.
    if (left.ticks <= 0) return;
    gameEvent->onShowTimerUI("NoAds", static_cast<float>(left.TotalSeconds()), Tuning().noAdsIcon);
}

void PurchaseItemSystem::StartNoAdsPriceOff() {
    if (!isInstOnes) StartSequence(StartPriceOffDelay(Tuning().noAdsPriceOff));
}

// The flag goes up once the sale has been raised, even if StartPriceOff turns it down, so a
// refused sale is not raised again after a later interstitial.
Routine PurchaseItemSystem::StartPriceOffDelay(Ref<PurchasePriceOff> priceOff) {
    co_await TweenSystem::WaitTime(1);
    gameEvent->onStartPriceOff(priceOff);
    isInstOnes = true;
}

void PurchaseItemSystem::StartPriceOff(Ref<PurchasePriceOff> priceOff) {
    if (!priceOff) return;
    const std::string& key = priceOff->productDefinition->uniqueID;
    auto& running = purchasingSaveData->priceOffStatus;
    // A refused sale is dropped, not queued: with two running, a third has to be raised again
    // later.
    if (running.Count() >= maxRunningSales || purchasingSaveData->priceOffIntervalStatus.ContainsKey(key)) return;
    // The button depends on the result of Add, so a product that could not be entered gets none.
    if (running.Add(key, PriceOffData(priceOff->time))) gameEvent->onCreateSaleButton(priceOff, true);
}

void PurchaseItemSystem::EndPriceOffs() {
    purchasingSaveData->priceOffStatus.ForEach([this](const auto& sale) {
        if (sale.value.SecondsLeft() > 0) return;
        // The key is copied first, because the removal may destroy the entry that the sale refers
        // to.
        const std::string key = sale.key;
        purchasingSaveData->priceOffStatus.RemoveKey(key);
        // The pause is counted from the moment the end is noticed. A sale that ran out while the
        // game was closed gets its full 48 hours from the next test.
        purchasingSaveData->priceOffIntervalStatus.SetElement(key, PriceOffData(pauseSeconds));
    });
}

}  // namespace Velmora
