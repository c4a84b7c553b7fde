// The game's advertising service. It shows interstitials when the pacing allows one, rewarded ads on request and the
// banner, and runs the forced interstitial: a countdown, an ad, and coins for the interruption.
// A callback handed to it ends with the scene that was active at the request, so a system may capture `this`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/utility_presenter.h"
#include "model/economy/currency_definition.h"
#include "services/ads/ad_type_definition.h"

namespace Velmora {

class AAdSDKConnector;
class InterstitialPrePlayCanvas;
class RewardAdClaimButton;
struct AdSetting;
struct AdsSaveData;
struct IAdSDKManagerUsingBanner;
struct IAdSDKManagerUsingInterstitial;
struct IAdSDKManagerUsingReward;

class AdvertizementUtility final : public IUtilityPresenter, public IUpdatable {
public:
    /// Two clocks, in scaled seconds: the interval grants permission for one interstitial, and the period forces one.
    struct ForcedInterstitialInfo {
        /// The period's clock runs.
        bool isPlay = true;
        float playPeriod = 300;
        /// The length of the countdown.
        float prePlayTime = 7;
        float playCounter = 0;

        /// The interval has passed.
        bool isShowInterstitial = false;
        float playInterval = 120;
        float playIntervalCounter = 0;
        /// The next interval once one has passed, and once an interstitial was shown.
        float basePlayInstCount = 120;
        float instIntervalCount = 60;

        /// The first floor has no interstitials before the quest of this index.
        int questNumber = 0;
        bool isClearQuest = false;
    };

    static constexpr float REWARDREACTIVATEINTERVAL = 3;

    Ref<AdSetting> adSettings;

    ForcedInterstitialInfo forcedInterstitialInfo;
    /// By interstitial kind; a kind without an entry is allowed.
    std::map<int, bool> interstitialRemoteConfigs;
    /// What a forced interstitial pays, and what the countdown promises. Each scene sets its own.
    Signal<void()> onInterstitialReward;
    Signal<CurrencyAmount()> getInterstitialRewardValue;

    /// Null with ads disabled.
    Ref<AAdSDKConnector> sdkConnector;
    /// The connector, for each format that it serves.
    IAdSDKManagerUsingInterstitial* interstitialManager = nullptr;
    IAdSDKManagerUsingReward* rewardManager = nullptr;
    IAdSDKManagerUsingBanner* bannerManager = nullptr;

    // These outlive the scene, so subscribe with an owner.
    Signal<void(const std::string& kindName)> onInterstitialShowSucceeded, onInterstitialShowFailed;
    Signal<void(const std::string& kindName)> onRewardShowSucceeded, onRewardShowFailed;
    Signal<void()> onShowInterstitial;
    /// A timed period without ads has ended.
    Signal<void()> onFinishNoAds;
    Signal<void(bool isLoaded)> onLoadedBannerAd;
    Signal<void()> onClickedBannerAd;

    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;
    void OnUpdate(float deltaTime) override;
    /// The set-up found that there will be no ads in this run.
    bool IsDisabled() const { return saveData && !isInitialized; }

    /// The callback, which may be empty, runs when the ad is closed, or at once when none is shown.
    void ShowInterstitial(std::function<void()> callback, int adTypeID);
    /// The callback runs only when the player has earned the reward. With no ad ready nothing happens.
    void ShowRewardAd(std::function<void()> callback, int adTypeID);
    void ActivateBanner(bool isActivate);

    /// `questNumber` is the index of the current quest in the floor's chain.
    void SetQuest(Ref<FloorQuestImplementations> implementations, int questNumber, bool isFirstFloor);
    void CheckQuestClear(Ref<AMissionDefinition> mission);

    /// From now on the button can be pressed only while a rewarded ad is ready.
    void InitializeButton(Ref<RewardAdClaimButton> button);
    bool AddRewardAdClaimButton(Ref<RewardAdClaimButton> button);
    void RemoveRewardAdClaimButton(Ref<RewardAdClaimButton> button);
    void SetAllRewardAdButtonsInteractive(bool isInteractive);

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    AdsSaveData& Record() const;
    /// The pacing of the settings, which remote values may later replace.
    void ApplyPacingSettings();
    bool IsKindAllowed(int adTypeID) const;
    void OpenQuestGate();
    void SetupBannerEvents();
    /// `onDone` runs whatever has become of the scene.
    void RequestInterstitial(std::function<void()> onDone, int adTypeID);
    void RestartClocks();

    void CheckNoAdsEnd();
    void StepInterval(float deltaTime);
    void StepForcedInterstitial(float deltaTime);
    void PayForcedRewards();
    void StepClaimButtons(float deltaTime);
    void ShowCountdown(bool isShown);

    Ref<SaveData> saveData;
    Ref<FloorQuestImplementations> missionImplementations;
    Ref<InterstitialPrePlayCanvas> instPrePlayCanvas;
    std::vector<Ref<RewardAdClaimButton>> rewardAdClaimButtons;
    float rewardReactivateCounter = 0;
    /// Forced ads that ended while no scene was there to pay for them.
    int owedForcedRewards = 0;
};

}  // namespace Velmora
