/*
 * Translates between the advertising service's interfaces and the ad mediator. Init passes the key
 * and unit ids to InitMax, which starts the mediator; its onInitialized then attaches the handlers
 * of each format and requests the first ads. From there the mediator's events drive the class:
 * they pass results and revenue on through the cb signals, and a full-screen ad that has closed or
 * failed leads to a request for the next.
 */
#include "services/ads/max_sdk_connector.h"

#include "base/debug_log_settings_provider.h"
#include "base/log.h"
#include "services/ads/ad_mediator.h"
#include "services/providers.h"

namespace Velmora {
namespace {

void Trace(const std::string& line) {
    // The line is passed as an argument because braces in a service's error text would otherwise
    // be read as format fields.
    if (DebugLogSettingsProvider::IsDebugSDK) Log::Info("{}", line);
}

}  // namespace

using MaxSDKAdUnitExtensions::ConvertVelmoraAdInfo;

void MaxAdUnits::Describe(Fields& fields) {
    fields("maxInterstitialAdUnitId", maxInterstitialAdUnitId)("maxRewardedAdUnitId", maxRewardedAdUnitId);
    fields("maxBannerAdUnitId", maxBannerAdUnitId);
}

// The advertising service looks this id up in the type registry, so choosing these settings is
// what selects MaxSdkConnector.
TypeId MaxSdkSettings::SdkManagerType() const { return TypeOf<MaxSdkConnector>(); }

void MaxSdkSettings::Describe(Fields& fields) {
    fields("iOSUnits", iOSUnits)("androidUnits", androidUnits)("maxSDKKey", maxSDKKey);
}

AdInfo MaxSDKAdUnitExtensions::ConvertVelmoraAdInfo(const AdImpression& impression) {
    // AdImpression gives its revenue in US dollars, hence the fixed code. The creative's id has no
    // field in AdInfo and is dropped.
    return {"USD", impression.revenue, impression.networkName, impression.adUnitID, impression.placement};
}

void MaxSdkConnector::Init() {
    if (const auto* settings = dynamic_cast<MaxSdkSettings*>(adSetting->useAdConnector.Get()))
        InitMax(settings->maxSDKKey, settings->androidUnits);
    else if (DebugLogSettingsProvider::IsDebugSDK)
        Log::Error("[MaxSdkConnector] MaxSdkSettings is null!");
}

void MaxSdkConnector::InitMax(const std::string& maxSdkKey, const MaxAdUnits& units) {
    if (isInitialized) return;
    adUnits = units;
    mediator = Provider<AAdMediator>();
    // Subscribed before Start, so that even an immediate answer is heard.
    mediator->onInitialized.Add(this, [this] {
        SetupInterstitials();
        SetupRewardedAds();
        SetupBanner();
    });
    // adUnits and mediator are set by now even without a key, as the readiness checks use mediator
    // without testing it for null.
    if (maxSdkKey.empty()) return;
    mediator->Start(maxSdkKey);
    isInitialized = true;
    onInitializedAdsSdk();
}

void MaxSdkConnector::ShowMediationDebugger() { Provider<AAdMediator>()->ShowDebugger(); }

void MaxSdkConnector::SetupInterstitials() {
    AdFormatEvents& events = mediator->EventsOf(AdFormat::Interstitial);
    events.onLoadFailed.Add(this, [this](const std::string&) { LoadInterstitial(); });
    // Displaying only marks the success; the report waits for onHidden, so the caller goes on
    // after the ad has closed. A display failure is reported at once.
    events.onDisplayed.Add(this, [this] { isInterstitialAdSucceeded = true; });
    events.onDisplayFailed.Add(this, [this](const std::string& error) {
        Trace("Interstitial failed to display with error code: " + error);
        LoadInterstitial();
        isInterstitialAdSucceeded = false;
        cbInterstitialAd(false);
    });
    events.onHidden.Add(this, [this] {
        Trace("Interstitial dismissed");
        LoadInterstitial();
        cbInterstitialAd(isInterstitialAdSucceeded);
    });
    events.onRevenuePaid.Add(
        this, [this](const AdImpression& paid) { cbInterstitialRevenuePaid(ConvertVelmoraAdInfo(paid)); });
    LoadInterstitial();
}

void MaxSdkConnector::LoadInterstitial() {
    const std::string& unit = adUnits.maxInterstitialAdUnitId;
    // Several events lead here, so an ad that is already loaded is left alone instead of being
    // requested again.
    if (IsUsable(unit) && !mediator->IsReady(unit)) mediator->Load(AdFormat::Interstitial, unit);
}

bool MaxSdkConnector::IsInterstitialReady() const {
    return IsUsable(adUnits.maxInterstitialAdUnitId) && mediator->IsReady(adUnits.maxInterstitialAdUnitId);
}

void MaxSdkConnector::ShowInterstitial() {
    if (IsInterstitialReady()) {
        mediator->Show(AdFormat::Interstitial, adUnits.maxInterstitialAdUnitId);
        return;
    }
    // A caller waits for cbInterstitialAd before it goes on, so it gets an answer even when
    // nothing can be shown.
    cbInterstitialAd(false);
    LoadInterstitial();
}

void MaxSdkConnector::SetupRewardedAds() {
    AdFormatEvents& events = mediator->EventsOf(AdFormat::Rewarded);
    events.onLoaded.Add(this, [this] {
        Trace("Rewarded ad loaded");
        // The advertising service answers this by making its claim buttons pressable again.
        cbRewardAdPrepared();
    });
    events.onLoadFailed.Add(this, [this](const std::string& error) {
        Trace("Rewarded ad failed to load with error code: " + error);
        LoadRewardedAd();
    });
    events.onDisplayFailed.Add(this, [this](const std::string& error) {
        Trace("Rewarded ad failed to display with error code: " + error);
        isRewardAdSucceeded = false;
        LoadRewardedAd();
        cbRewardAd(false);
    });
    events.onDisplayed.Add(this, [this] {
        isRewardAdSucceeded = true;
        Trace("Rewarded ad displayed");
    });
    events.onClicked.Add(this, [] { Trace("Rewarded ad clicked"); });
    // Closing says nothing to cbRewardAd. The reward is reported from onRewardReceived, so an ad
    // closed before that pays nothing.
    events.onHidden.Add(this, [this] {
        Trace("Rewarded ad dismissed");
        LoadRewardedAd();
    });
    events.onRewardReceived.Add(this, [this] {
        Trace(fmt::format("isRewardAdSucceded = {}", isRewardAdSucceeded));
        cbRewardAd(isRewardAdSucceeded);
        isRewardAdSucceeded = true;
        Trace("Rewarded ad received reward");
    });
    events.onRevenuePaid.Add(this, [this](const AdImpression& paid) {
        Trace("Rewarded ad revenue paid");
        cbRewardRevenuePaid(ConvertVelmoraAdInfo(paid));
    });
    LoadRewardedAd();
}

void MaxSdkConnector::LoadRewardedAd() {
    if (IsUsable(adUnits.maxRewardedAdUnitId)) mediator->Load(AdFormat::Rewarded, adUnits.maxRewardedAdUnitId);
}

bool MaxSdkConnector::IsRewardedAdReady() const {
    return IsUsable(adUnits.maxRewardedAdUnitId) && mediator->IsReady(adUnits.maxRewardedAdUnitId);
}

void MaxSdkConnector::ShowRewardedAd() {
    // Only the unit id is checked here; AdvertizementUtility::ShowRewardAd asks IsRewardedAdReady
    // beforehand.
    if (!IsUsable(adUnits.maxRewardedAdUnitId)) {
        cbRewardAd(false);
        return;
    }
    LoadRewardedAd();
    mediator->Show(AdFormat::Rewarded, adUnits.maxRewardedAdUnitId);
}

void MaxSdkConnector::SetupBanner() {
    AdFormatEvents& events = mediator->EventsOf(AdFormat::Banner);
    events.onLoaded.Add(this, [this] {
        Trace("Banner ad loaded");
        cbLoadedBannerAd(true);
    });
    events.onLoadFailed.Add(this, [this](const std::string& error) {
        Trace("Banner ad failed to load with error code: " + error);
        cbLoadedBannerAd(false);
    });
    events.onClicked.Add(this, [this] {
        Trace("Banner ad clicked");
        cbClickedBannerAd();
    });
    events.onRevenuePaid.Add(this, [this](const AdImpression& paid) {
        Trace("Banner ad revenue paid");
        cbBannerRevenuePaid(ConvertVelmoraAdInfo(paid));
    });

    // The banner is created after its handlers are attached, so they hear the result of its load.
    // An unusable id is reported as a failed load, or listeners would get no answer.
    if (IsUsable(adUnits.maxBannerAdUnitId))
        mediator->CreateBanner(adUnits.maxBannerAdUnitId, BannerPosition::BottomCenter);
    else
        cbLoadedBannerAd(false);
}

void MaxSdkConnector::ShowBanner() {
    // The task is not awaited, so the banner may appear after this method has returned.
    if (!adUnits.maxBannerAdUnitId.empty()) ShowBannerWhenInitializedAsync();
}

// A request that comes too early is held frame by frame until isInitialized is set. After that the
// loop is skipped and the banner is shown without a wait.
Task<> MaxSdkConnector::ShowBannerWhenInitializedAsync() {
    while (!isInitialized) co_await NextFrame();
    mediator->ShowBanner(adUnits.maxBannerAdUnitId);
}

void MaxSdkConnector::HideBanner() {
    if (IsUsable(adUnits.maxBannerAdUnitId)) mediator->HideBanner(adUnits.maxBannerAdUnitId);
}

}  // namespace Velmora
