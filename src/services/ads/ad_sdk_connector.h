// The advertising service's view of an ad network: a connector, with one interface for each format that it serves.
#pragma once

#include <string>

#include "base/signal.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

struct AdSetting;

/// What one impression earned.
struct AdInfo {
    std::string currencyCode;
    double revenue = 0;
    std::string networkName;
    std::string adUnitID;
    std::string placement;
};

class AAdSDKConnector : public Behaviour {
public:
    bool isInitialized = false;
    Signal<void()> onInitializedAdsSdk;

    virtual std::string AdSdkName() const = 0;
    /// Only the first call counts.
    void Init(Ref<AdSetting> setting) {
        if (isInitialized) return;
        adSetting = setting;
        Init();
        isInitialized = true;
    }

protected:
    virtual void Init() = 0;

    Ref<AdSetting> adSetting;
};

struct IAdSDKManagerUsingInterstitial {
    virtual ~IAdSDKManagerUsingInterstitial() = default;

    /// The ad was closed, or could not be shown.
    Signal<void(bool isSucceeded)> cbInterstitialAd;
    Signal<void(const AdInfo&)> cbInterstitialRevenuePaid;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
};

struct IAdSDKManagerUsingReward {
    virtual ~IAdSDKManagerUsingReward() = default;

    /// The reward was earned, or the ad could not be shown. An ad that is closed early reports nothing.
    Signal<void(bool isSucceeded)> cbRewardAd;
    Signal<void()> cbRewardAdPrepared;
    Signal<void(const AdInfo&)> cbRewardRevenuePaid;

    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual bool IsRewardedAdReady() const = 0;
};

struct IAdSDKManagerUsingBanner {
    virtual ~IAdSDKManagerUsingBanner() = default;

    Signal<void(bool isLoaded)> cbLoadedBannerAd;
    Signal<void()> cbClickedBannerAd;
    Signal<void(const AdInfo&)> cbBannerRevenuePaid;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Velmora
