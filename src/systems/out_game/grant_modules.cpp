/*
 * Turns a grant description into a module that carries it out. The factory picks the module by the
 * grant's concrete type, hands it the services it needs and gives it a copy of the grant. Running
 * the module then changes the ad settings, raises a game event or goes through the item
 * presenters, depending on the kind.
 */
#include "systems/out_game/grant_modules.h"

#include "base/log.h"
#include "engine/time.h"
#include "model/field_items/timed_items.h"
#include "model/game_event.h"
#include "model/out_game/grant_types.h"
#include "model/out_game/item_models.h"
#include "model/resources_data.h"
#include "model/save/player_save_data.h"
#include "save/save_data.h"
#include "services/ads/advertizement_utility.h"
#include "systems/out_game/item_presenters.h"

namespace Velmora {

namespace {

// Holds the grant for the modules below, which read it unchecked. `SetData` therefore has to run
// before `Grant`; `Build` sees to that.
template <class T>
class AGrantModule : public IGrantModule {
public:
    void SetData(const T& data) { grantData.emplace(data); }

protected:
    std::optional<T> grantData;
};

class NoAdsGrantModule final : public AGrantModule<GrantType_NoAds> {
public:
    NoAdsGrantModule(Ref<AdvertizementUtility> advertizementUtility, std::shared_ptr<AdsSaveData> adsSaveData)
        : advertizementUtility(advertizementUtility), adsSaveData(std::move(adsSaveData)) {}

    void Grant(GameEvent& gameEvent) override {
        AdsSaveData& ads = *adsSaveData;
        // Has to be read before the flags below are cleared. An end date of zero means ads are off
        // for good only when both flags are off already; with a flag still on, it means that no
        // end is set.
        const bool wasOffForGood = !ads.isShowInterstitial && !ads.isShowBanner && ads.noAdsDepriveDate == 0;
        ads.isShowInterstitial = ads.isShowBanner = false;
        advertizementUtility->ActivateBanner(false);

        // An amount of zero stands for a lifetime grant. It drops any end date, and the countdown
        // is stopped only if there was one.
        if (grantData->amount == 0) {
            if (std::exchange(ads.noAdsDepriveDate, 0) != 0) gameEvent.onStopCountDownUI("NoAds");
            Log::Info("NoAds is granted for lifetime");
        } else if (!wasOffForGood) {  // an end date would bring the ads back
            // Time adds up: with two hours left, a grant of 3600 seconds ends three hours from
            // now. An end that has already passed counts from now instead.
            const DateTime from = std::max(FromBinaryDate(ads.noAdsDepriveDate), Time::Now());
            ads.noAdsDepriveDate = ToBinaryDate(from.AddSeconds(grantData->amount));
            gameEvent.onShowTimerUI("NoAds", static_cast<float>(grantData->amount), grantData->icon);
        }
    }

private:
    Ref<AdvertizementUtility> advertizementUtility;
    std::shared_ptr<AdsSaveData> adsSaveData;
};

class FieldItemGrantModule final : public AGrantModule<GrantType_FieldItem> {
public:
    void Grant(GameEvent& gameEvent) override {
        const Ref<AFieldItem> model = grantData->model;
        const auto seconds = static_cast<float>(grantData->amount);
        if (const auto pickaxe = model.As<FieldItem_Pickaxe>()) {
            FieldItemPickaxeData data = pickaxe->GetData(seconds);
            // Marks the pickaxe as bought before the event hands the data on.
            data.isPurchase = true;
            gameEvent.onChangeSpecialPickaxe(true, data);
        } else if (model.As<FieldItem_Vehicle>()) {
            // The model only selects this branch. The vehicle itself comes from the shared
            // resources, so every vehicle grant gives the same one and differs only in its
            // seconds.
            gameEvent.onPurchaseRideVehicle(Assets::Find<ResourcesData>("ResourcesData")->purchasedVehicle, seconds);
        } else {
            // Other field items give nothing, and the return keeps them out of the log.
            return;
        }
        Log::Info("FieldItemGrantModule: {}", model->id);
    }
};

/// Miners belong to a floor and are hired there, so this grant gives nothing.
class MinerGrantModule final : public AGrantModule<GrantType_Miner> {
public:
    void Grant(GameEvent&) override {}
};

class ItemGrantModule final : public AGrantModule<GrantType_Item> {
public:
    explicit ItemGrantModule(Ref<OutGameUtility> outGameUtility) : outGameUtility(outGameUtility) {}

    void Grant(GameEvent& gameEvent) override {
        // The presenter is dereferenced unchecked, so `OutGameUtility` must have finished its
        // setup before an item is granted.
        ItemPresenter& items = *outGameUtility->GetPresenter<ItemPresenter>();
        const Ref<AItemModel> model = grantData->model;
        if (const auto currency = model.As<CurrencyModel>()) {
            // Currency goes to the in-game purse by way of the presenter, and explosives go
            // straight to a game event. Only inventory items are written to the out-game record.
            items.currencyPresenter->Add(gameEvent, currency, grantData->amount);
        } else if (const auto explosive = model.As<ExplosiveModel>()) {
            gameEvent.onAddExplosiveItemCount(explosive->attribute, grantData->amount);
        } else {
            if (const auto item = model.As<InventoryItemModel>())
                items.inventoryPresenter->Add(item, grantData->amount);
            return;
        }
        Log::Info("ItemGrantModule: {}", model->id);
    }

private:
    Ref<OutGameUtility> outGameUtility;
};

// Dependencies are passed by value, so the module holds its own references to them.
template <class Module, class Kind, class... Dependencies>
std::unique_ptr<IGrantModule> Build(const char* name, const Kind& grant, Dependencies... dependencies) {
    auto built = std::make_unique<Module>(dependencies...);
    built->SetData(grant);
    Log::Info("GrantModuleFactory: {}", name);
    return built;
}

}  // namespace

// Tests the concrete types one after another. A new kind of grant needs its own branch here, or it
// ends in the throw below.
std::unique_ptr<IGrantModule> GrantModuleFactory::Create(const AGrantType& grantData) const {
    if (const auto* grant = dynamic_cast<const GrantType_NoAds*>(&grantData))
        return Build<NoAdsGrantModule>("NoAdsGrantModule", *grant, settings->GetUtility<AdvertizementUtility>(),
                                       settings->saveData->GetSaveData<AdsSaveData>());
    if (const auto* grant = dynamic_cast<const GrantType_FieldItem*>(&grantData))
        return Build<FieldItemGrantModule>("FieldItemGrantModule", *grant);
    if (const auto* grant = dynamic_cast<const GrantType_Miner*>(&grantData))
        return Build<MinerGrantModule>("MinerGrantModule", *grant);
    if (const auto* grant = dynamic_cast<const GrantType_Item*>(&grantData))
        return Build<ItemGrantModule>("ItemGrantModule", *grant, settings->GetUtility<OutGameUtility>());
    throw TracedError("This kind of grant has no module.");
}

}  // namespace Velmora
