/*
 * Connects the game's requests for ads to the ad network named in the settings. SetupAsync must
 * run first: it stores the save, builds the connector and finds the formats that it serves. A
 * request is checked here and handed to the connector, whose callback brings the outcome back to
 * the caller and to the service's own signals. forcedInterstitialInfo is shared with the per-frame
 * steps, which grant the permission that RequestInterstitial spends.
 */
#include "services/ads/advertizement_utility.h"

#include "base/debug_log_settings_provider.h"
#include "base/type_registry.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/save/player_save_data.h"
#include "save/save_data.h"
#include "services/ads/ad_sdk_connector.h"
#include "services/ads/ad_setting.h"
#include "services/ads/interstitial_pre_play_canvas.h"
#include "services/ads/reward_ad_claim_button.h"
#include "services/analytics/event_analytics.h"

namespace Velmora {
namespace {

using DebugLogSettingsProvider::IsDebugVelmora;

// The scene is captured at the request and tested at the call. If it is gone by then the callback
// is dropped, since what it captured may be gone too.
std::function<void()> WhileSceneLasts(std::function<void()> callback) {
    return [scene = Scenes::Active(), callback = std::move(callback)] {
        // The service's own steps follow, whatever the caller's do.
        if (scene && callback) Log::Guard(callback);
    };
}

}  // namespace

void AdvertizementUtility::Describe(Fields& fields) { fields("adSettings", adSettings); }

void AdvertizementUtility::Validate(std::vector<std::string>& problems) {
    if (!adSettings) problems.push_back("adSettings is missing");
}

// The pacing is applied before the early exits, because OnUpdate steps the interval even with ads
// disabled. Those exits leave isInitialized false, which together with saveData makes IsDisabled
// true.
Task<> AdvertizementUtility::SetupAsync(Ref<CoreSettingsInstance> settingsInstance) {
    saveData = settingsInstance->saveData;
    ApplyPacingSettings();
    if (!adSettings->useAdConnector) {
        if (IsDebugVelmora) Log::Info("[AdvertizementManager] AdConnector is null. So Ads are disabled.");
        co_return;
    }
    const RegisteredType* type = Engine::Current().Types().Find(adSettings->useAdConnector->SdkManagerType());
    if (!type) {
        if (IsDebugVelmora) Log::Error("[AdvertizementManager] Ads SDK Type is null!");
        co_return;
    }

    const Ref<SceneObject> holder = SceneObject::Create("AdSDKConnector");
    // The connector and the countdown canvas both live under this holder, so they survive a change
    // of scene.
    MakePersistent(holder);
    // The cast is unchecked: SdkManagerType must name a class derived from AAdSDKConnector. The
    // holder then takes ownership.
    sdkConnector = static_cast<AAdSDKConnector*>(type->make());
    holder->Attach(std::unique_ptr<Behaviour>(sdkConnector.Get()));
    sdkConnector->Init(adSettings);
    interstitialManager = dynamic_cast<IAdSDKManagerUsingInterstitial*>(sdkConnector.Get());
    rewardManager = dynamic_cast<IAdSDKManagerUsingReward*>(sdkConnector.Get());
    bannerManager = dynamic_cast<IAdSDKManagerUsingBanner*>(sdkConnector.Get());

    if (rewardManager) rewardManager->cbRewardAdPrepared.Add(this, [this] { SetAllRewardAdButtonsInteractive(true); });
    instPrePlayCanvas = Instantiate(adSettings->interstitialPrePlayCanvas, holder);
    ShowCountdown(false);
    if (bannerManager) SetupBannerEvents();
    isInitialized = true;
}

void AdvertizementUtility::SetupBannerEvents() {
    bannerManager->cbLoadedBannerAd.Add(this, [this](bool isLoaded) {
        onLoadedBannerAd(isLoaded);
        if (Record().isShowBanner) ActivateBanner(true);
    });
    bannerManager->cbClickedBannerAd.Add(this, [this] { onClickedBannerAd(); });
}

void AdvertizementUtility::ApplyPacingSettings() {
    ForcedInterstitialInfo& pacing = forcedInterstitialInfo;
    const auto player = saveData->GetSaveData<PlayerInfoSaveData>();
    pacing.playPeriod = adSettings->playPeriod;
    pacing.basePlayInstCount = adSettings->playInterval;
    pacing.instIntervalCount = adSettings->intervalAfterAd;
    // A loginCount below 2 is the first launch: with intervals of 180 and 120, a count of 1 waits
    // 180 seconds and a count of 2 waits 120. Without a player record the ordinary interval
    // applies.
    pacing.playInterval = player && player->loginCount < 2 ? adSettings->firstPlayInterval : adSettings->playInterval;
}

// Deleting the save replaces the record, so it is never kept.
AdsSaveData& AdvertizementUtility::Record() const { return *saveData->GetSaveData<AdsSaveData>(); }

bool AdvertizementUtility::IsKindAllowed(int adTypeID) const {
    const auto found = interstitialRemoteConfigs.find(adTypeID);
    return found == interstitialRemoteConfigs.end() || found->second;
}

void AdvertizementUtility::ShowInterstitial(std::function<void()> callback, int adTypeID) {
    RequestInterstitial(WhileSceneLasts(std::move(callback)), adTypeID);
}

void AdvertizementUtility::RequestInterstitial(std::function<void()> onDone, int adTypeID) {
    ForcedInterstitialInfo& pacing = forcedInterstitialInfo;
    // The saved record, the interval's permission, the quest gate and the remote switch must all
    // agree, and an ad must be loaded. Otherwise onDone runs at once, and a permission already
    // granted is kept for a later request.
    const bool isAllowed =
        Record().isShowInterstitial && pacing.isShowInterstitial && pacing.isClearQuest && IsKindAllowed(adTypeID);
    if (!isAllowed || !interstitialManager || !interstitialManager->IsInterstitialReady()) {
        onDone();
        return;
    }

    const std::string kindName = adSettings->instAdTypeDefs.at(adTypeID);
    interstitialManager->cbInterstitialAd.Set(this, [this, onDone, kindName](bool isSucceeded) {
        (isSucceeded ? onInterstitialShowSucceeded : onInterstitialShowFailed)(kindName);
        onDone();
        SendEventPostInterstitialAds();
    });
    interstitialManager->ShowInterstitial();
    RestartClocks();
    // The wait after an ad is a different one: by default 60 seconds to the next permission, after
    // which StepInterval puts back the base of 120.
    pacing.playInterval = pacing.instIntervalCount;
    onShowInterstitial();
    SendEventPreInterstitialAds();
}

void AdvertizementUtility::ShowRewardAd(std::function<void()> callback, int adTypeID) {
    if (!rewardManager || !rewardManager->IsRewardedAdReady()) return;

    const std::string kindName = adSettings->rewardAdTypeDefs.at(adTypeID);
    SetAllRewardAdButtonsInteractive(false);
    rewardManager->cbRewardAd.Set(this, [this, pay = WhileSceneLasts(std::move(callback)), kindName](bool isSucceeded) {
        if (isSucceeded) pay();
        (isSucceeded ? onRewardShowSucceeded : onRewardShowFailed)(kindName);
    });
    rewardManager->ShowRewardedAd();
    // A rewarded ad counts as an interruption too: both clocks restart and a permission in hand is
    // lost, but playInterval keeps its length.
    RestartClocks();
}

void AdvertizementUtility::ActivateBanner(bool isActivate) {
    if (!bannerManager) return;
    if (isActivate)
        bannerManager->ShowBanner();
    else
        bannerManager->HideBanner();
}

void AdvertizementUtility::SetQuest(Ref<FloorQuestImplementations> implementations, int questNumber,
                                    bool isFirstFloor) {
    missionImplementations = implementations;
    // With a threshold of 3, quest 2 of the first floor shuts the gate and quest 3 opens it; any
    // other floor opens it at once. The default of 0 shuts nothing.
    if (isFirstFloor && questNumber < forcedInterstitialInfo.questNumber)
        forcedInterstitialInfo.isClearQuest = false;
    else
        OpenQuestGate();
}

void AdvertizementUtility::CheckQuestClear(Ref<AMissionDefinition> mission) {
    if (forcedInterstitialInfo.isClearQuest || !missionImplementations) return;
    const auto& chain = missionImplementations->questLists;
    const int startQuest = forcedInterstitialInfo.questNumber;
    // The gate opens when the quest just before the threshold is completed: for 3 that is index 2.
    // The lower bound keeps a threshold of 0 from reaching index -1.
    if (startQuest >= 1 && startQuest < std::ssize(chain) && chain[startQuest - 1] == mission) OpenQuestGate();
}

void AdvertizementUtility::OpenQuestGate() {
    forcedInterstitialInfo.isClearQuest = true;
    // The remote switch is read at this moment; changing interstitialRemoteConfigs later does not
    // by itself alter isPlay.
    forcedInterstitialInfo.isPlay = IsKindAllowed(AdTypeDefinition::InstAdTyppe_Regular);
}

void AdvertizementUtility::InitializeButton(Ref<RewardAdClaimButton> button) {
    // Subscribes on the first registration only, so a repeated call does not add a second handler.
    if (AddRewardAdClaimButton(button)) button->onDestroyed.Add(this, &AdvertizementUtility::RemoveRewardAdClaimButton);
}

bool AdvertizementUtility::AddRewardAdClaimButton(Ref<RewardAdClaimButton> button) {
    if (std::ranges::count(rewardAdClaimButtons, button) > 0) return false;
    rewardAdClaimButtons.push_back(button);
    return true;
}

void AdvertizementUtility::RemoveRewardAdClaimButton(Ref<RewardAdClaimButton> button) {
    std::erase(rewardAdClaimButtons, button);
}

void AdvertizementUtility::SetAllRewardAdButtonsInteractive(bool isInteractive) {
    // A button that was never active ends without a word.
    RemoveRewardAdClaimButton(nullptr);
    for (const Ref<RewardAdClaimButton>& button : rewardAdClaimButtons) button->SetInteractive(isInteractive);
}

}  // namespace Velmora
