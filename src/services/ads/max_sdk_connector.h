// The connector over the ad mediator. It keeps one interstitial and one rewarded ad loading, places the banner, and
// turns the mediator's notifications into results and revenue records.
#pragma once

#include "base/task.h"
#include "services/ads/ad_sdk_connector.h"
#include "services/ads/ad_setting.h"

namespace Velmora {

class AAdMediator;
struct AdImpression;

/// An empty id leaves that format unused.
struct MaxAdUnits {
    std::string maxInterstitialAdUnitId;
    std::string maxRewardedAdUnitId;
    std::string maxBannerAdUnitId;

    void Describe(Fields& fields);
};

struct MaxSdkSettings final : AAdUnitSettings {
    MaxAdUnits iOSUnits;
    MaxAdUnits androidUnits;
    /// Without one the mediator is never started.
    std::string maxSDKKey;

    TypeId SdkManagerType() const override;
    void Describe(Fields& fields) override;
};

namespace MaxSDKAdUnitExtensions {
AdInfo ConvertVelmoraAdInfo(const AdImpression& impression);
}

class MaxSdkConnector final : public AAdSDKConnector,
                              public IAdSDKManagerUsingInterstitial,
                              public IAdSDKManagerUsingReward,
                              public IAdSDKManagerUsingBanner {
public:
    using AAdSDKConnector::Init;
    std::string AdSdkName() const override { return "applovin"; }
    void InitMax(const std::string& maxSdkKey, const MaxAdUnits& units);
    void ShowMediationDebugger();

    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialReady() const override;

    void LoadRewardedAd() override;
    void ShowRewardedAd() override;
    bool IsRewardedAdReady() const override;

    void ShowBanner() override;
    void HideBanner() override;

private:
    void Init() override;
    void SetupInterstitials();
    void SetupRewardedAds();
    void SetupBanner();
    Task<> ShowBannerWhenInitializedAsync();
    bool IsUsable(const std::string& unitID) const { return isInitialized && !unitID.empty(); }

    Ref<AAdMediator> mediator;
    MaxAdUnits adUnits;
    /// Whether the last ad was displayed. A failed load concerns the next ad, so it leaves these alone.
    bool isInterstitialAdSucceeded = false;
    bool isRewardAdSucceeded = false;
};

}  // namespace Velmora
