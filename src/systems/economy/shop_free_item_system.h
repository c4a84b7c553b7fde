// Pays out what the shop gives for tokens or for a rewarded ad, and counts the claims of the daily offers.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "systems/framework/game_system.h"

namespace Velmora {

class AdvertizementUtility;
struct ARewardItemAttribute;
struct DailyOffersSaveData;

class ShopFreeItemSystem final : public AGameSystem {
public:
    ShopFreeItemSystem(std::shared_ptr<DailyOffersSaveData> dailyOffersSaveData,
                       Ref<AdvertizementUtility> advertizementUtility)
        : dailyOffersSaveData(std::move(dailyOffersSaveData)), advertizementUtility(advertizementUtility) {}

    void SetupEvents() override;
    // Completes the saved records before play. A claim does not create a record, it returns when
    // it finds none.
    void SystemSetupBeforeStart() override { InitializeDailyOfferSaveData(); }

private:
    void InitializeDailyOfferSaveData();
    void ResetDailyOfferSaveData();
    void AddMissingRecords(const std::vector<Ref<DailyOfferAttribute>>& offers);

    void RewardFreeItem(const std::string& id);
    void RewardFreeItemForAd(const std::string& id, int placement, std::function<void()> onSucceed);
    // `dailyOfferId` finds the saved record with its counts, while `rewardId` finds the definition
    // that holds the reward.
    void RewardDailyOfferItem(const std::string& rewardId, const std::string& dailyOfferId, int placement,
                              std::function<void()> onSucceed);
    // Unknown ids are left out of the answer, so a missing key differs from false.
    std::map<std::string, bool> CanBuyEnoughToken(const std::vector<std::string>& ids) const;
    void ApplyReward(const ARewardItemAttribute* reward) const;

    // Shared ownership: claims and resets write straight into this object, and other holders see
    // the change.
    std::shared_ptr<DailyOffersSaveData> dailyOffersSaveData;
    // Shows the ads for ad items, and for daily offers once the free claim is spent.
    Ref<AdvertizementUtility> advertizementUtility;
};

}  // namespace Velmora
