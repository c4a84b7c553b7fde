/*
 * Finds or creates one attribution tracker, makes it persistent and forwards ad revenue to it.
 * Init has to run first, since the other methods use the tracker it stores. It also starts a
 * separate wait, which subscribes to the ad managers later.
 */
#include "services/analytics/adjust_sdk_manager.h"

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "services/ads/ad_sdk_connector.h"
#include "services/ads/advertizement_utility.h"
#include "services/analytics/attribution_tracker.h"

namespace Velmora {

Ref<IAnalyticsSDKManager> AdjustOptions::AddManager(SceneObject& holder) const {
    return holder.Add<AdjustSDKManager>();
}

void AdjustOptions::Describe(Fields& fields) {
    AAnalyticsOption::Describe(fields);
    fields("adjustTemplate", adjustTemplate);
}

Task<> AdjustSDKManager::Init(Ref<CoreSettingsInstance> settingsInstance) {
    adjustObj = Scenes::FindFirst<AAttributionTracker>();
    // The template is read through the options, so SetAnalyticsOption must come before Init when
    // no tracker is found.
    if (!adjustObj) adjustObj = Instantiate(adjustOptions->adjustTemplate);
    MakePersistent(adjustObj->GetSceneObject());

    if (const Ref<AdvertizementUtility> ads = settingsInstance->GetUtility<AdvertizementUtility>())
        // Not awaited: ads that are set up after this, or never, must not hold up start-up.
        ConnectAdsAsync(ads);
    else
        Log::Warning("[AdjustSDKManager] AdvertizementUtility is not found.");
    co_return;
}

// Polls once a frame until ads are initialized or disabled.
Task<> AdjustSDKManager::ConnectAdsAsync(Ref<AdvertizementUtility> ads) {
    while (!ads->isInitialized && !ads->IsDisabled()) co_await NextFrame();
    // Disabled ads end the wait too, so each manager is checked and a null one is passed over.
    const auto track = &AdjustSDKManager::TrackRevenue_MaxAd;
    if (ads->interstitialManager) ads->interstitialManager->cbInterstitialRevenuePaid.Add(this, track);
    if (ads->rewardManager) ads->rewardManager->cbRewardRevenuePaid.Add(this, track);
    if (ads->bannerManager) ads->bannerManager->cbBannerRevenuePaid.Add(this, track);
}

std::string AdjustSDKManager::AdID() const { return adjustObj->DeviceID(); }

void AdjustSDKManager::TrackRevenue_MaxAd(const AdInfo& adInfo) {
    // The source is fixed, whichever network filled the ad; that network travels separately in
    // networkName.
    adjustObj->TrackAdRevenue({"applovin_max_sdk", adInfo.revenue, adInfo.currencyCode, adInfo.networkName,
                               adInfo.adUnitID, adInfo.placement});
}

}  // namespace Velmora
