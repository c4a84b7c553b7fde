/*
 * Handles three ways to claim something: an item paid with currency, an item from the same list
 * paid by watching an ad, and a daily offer that may be free once and then costs an ad. Daily
 * offers rest on saved records, which are completed at setup and refilled when the day changes;
 * claims change these records in place. All three ways end in `ApplyReward`, which decides what
 * kinds of reward are paid.
 */
#include "systems/economy/shop_free_item_system.h"

#include "model/definitions/shop_offers.h"
#include "model/missions/rewards.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "services/ads/advertizement_utility.h"

namespace Velmora {

namespace {

// Skips null entries, returns the first match when an id occurs twice, and null when there is
// none.
template <class Definition>
Ref<Definition> WithId(const std::vector<Ref<Definition>>& definitions, const std::string& id) {
    for (const Ref<Definition>& definition : definitions)
        if (definition && definition->id == id) return definition;
    return {};
}

}  // namespace

void ShopFreeItemSystem::SetupEvents() {
    using Self = ShopFreeItemSystem;
    gameEvent->onShopFreeTokenItem.Add(this, &Self::RewardFreeItem);
    gameEvent->onShopFreeRewardItem.Add(this, &Self::RewardFreeItemForAd);
    gameEvent->onShopFreeDailyOfferItem.Add(this, &Self::RewardDailyOfferItem);
    gameEvent->onChangeDay.Add(this, &Self::ResetDailyOfferSaveData);
    gameEvent->onCanBuyEnoughToken.Add(this, &Self::CanBuyEnoughToken);
}

void ShopFreeItemSystem::InitializeDailyOfferSaveData() {
    // The records have to be complete before the panel is given the list.
    AddMissingRecords(gameEvent->onInitializeDailyOfferSaveData());
    gameEvent->onSetupDailyOfferPanel(dailyOffersSaveData->dailyOffers);
}

void ShopFreeItemSystem::ResetDailyOfferSaveData() {
    const auto offers = gameEvent->onInitializeDailyOfferSaveData();
    // After this each offer has a record, which is why the loop below uses the result of
    // `FindById` without a null check. Records whose offer is no longer listed keep their old
    // values.
    AddMissingRecords(offers);
    for (const Ref<DailyOfferAttribute>& offer : offers) {
        const auto record = FindById(dailyOffersSaveData->dailyOffers, offer->id);
        record->isRestFree = offer->isFirstFree;
        record->restOfferCount = offer->oneDayPlayCount;
    }
    gameEvent->onResetDailyOfferSaveData(dailyOffersSaveData->dailyOffers);
}

// Only adds. A record that exists keeps its counts, so starting the game again on the same day
// does not refill an offer.
void ShopFreeItemSystem::AddMissingRecords(const std::vector<Ref<DailyOfferAttribute>>& offers) {
    auto& records = dailyOffersSaveData->dailyOffers;
    for (const Ref<DailyOfferAttribute>& offer : offers)
        if (!FindById(records, offer->id))
            records.push_back(
                std::make_shared<DailyOfferSaveData>(offer->id, offer->isFirstFree, offer->oneDayPlayCount));
}

void ShopFreeItemSystem::RewardFreeItem(const std::string& id) {
    const auto item = WithId(Tuning().shopFreeItemAttributes, id);
    // An unknown id or too little currency ends the call before anything is taken or given.
    if (!item || !gameEvent->onHasCurrencyCount(item->currencyDefinition, item->costCount)) return;
    gameEvent->onDecreaseCurrency(item->currencyDefinition, item->costCount);
    ApplyReward(item->rewardItemAttribute.Get());
}

void ShopFreeItemSystem::RewardFreeItemForAd(const std::string& id, int placement, std::function<void()> onSucceed) {
    const auto item = WithId(Tuning().shopFreeItemAttributes, id);
    if (!item) return;
    // Captured by copy, because the ad may finish after this function has returned. Nothing is
    // paid here; the reward waits for the ad service to call this.
    const auto pay = [=, this] {
        ApplyReward(item->rewardItemAttribute.Get());
        gameEvent->onWatchedAds();
        // Calling an empty `std::function` throws, so a caller without a callback needs this
        // check.
        if (onSucceed) onSucceed();
    };
    advertizementUtility->ShowRewardAd(pay, placement);
}

void ShopFreeItemSystem::RewardDailyOfferItem(const std::string& rewardId, const std::string& dailyOfferId,
                                              int placement, std::function<void()> onSucceed) {
    const auto record = FindById(dailyOffersSaveData->dailyOffers, dailyOfferId);
    // An offer that is used up for the day ends here, before an ad is shown.
    if (!record || record->restOfferCount <= 0) return;
    const auto offer = WithId(Tuning().dailyOfferAttributes, rewardId);

    // Shared by the free and the ad path. `record` is a copied pointer to the saved record, so the
    // changes below land in the save data itself.
    const auto claim = [=, this](bool isFree) {
        if (offer) ApplyReward(offer->rewardItemAttribute.Get());
        // A free claim uses up one of the day's claims as well.
        --record->restOfferCount;
        if (isFree) {
            record->isRestFree = false;
            // Reports which claim of the day this was, counted after the decrement: with 3 a day
            // and 3 left, the count falls to 2 and 3 - 2 reports 1.
            if (offer)
                gameEvent->onByteBrewEventDailyOffer(record->id, offer->oneDayPlayCount - record->restOfferCount);
        }
        // Sent after both fields are updated, so listeners see the new state.
        gameEvent->onSetDailyOfferData(record);
        if (!isFree) gameEvent->onWatchedAds();
        if (onSucceed) onSucceed();
    };
    if (record->isRestFree)
        claim(true);
    else
        advertizementUtility->ShowRewardAd([claim] { claim(false); }, placement);
}

std::map<std::string, bool> ShopFreeItemSystem::CanBuyEnoughToken(const std::vector<std::string>& ids) const {
    std::map<std::string, bool> affordable;
    for (const std::string& id : ids)
        if (const auto item = WithId(Tuning().shopFreeItemAttributes, id))
            affordable[id] = gameEvent->onHasCurrencyCount(item->currencyDefinition, item->costCount);
    return affordable;
}

void ShopFreeItemSystem::ApplyReward(const ARewardItemAttribute* reward) const {
    // A cast of a null pointer yields null, so a missing reward pays nothing, just like a reward
    // of any other kind.
    if (dynamic_cast<const Reward_TNT*>(reward) || dynamic_cast<const Reward_Currency*>(reward))
        reward->ApplyReward(*gameEvent);
}

}  // namespace Velmora
