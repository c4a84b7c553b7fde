// The advertising service's work in each frame.
#include "base/debug_log_settings_provider.h"
#include "base/log.h"
#include "engine/time.h"
#include "model/save/player_save_data.h"
#include "services/ads/ad_sdk_connector.h"
#include "services/ads/advertizement_utility.h"
#include "services/ads/interstitial_pre_play_canvas.h"

namespace Velmora {

// The order matters: an ended period without ads and a newly granted permission already count for
// the forced interstitial of the same frame. Payment is tried in each frame, so a debt is settled
// once a new scene has subscribed.
void AdvertizementUtility::OnUpdate(float deltaTime) {
    CheckNoAdsEnd();
    StepInterval(deltaTime);
    // Without a network there is no ad to count down to.
    if (isInitialized) StepForcedInterstitial(deltaTime);
    PayForcedRewards();
    StepClaimButtons(deltaTime);
}

void AdvertizementUtility::CheckNoAdsEnd() {
    AdsSaveData& record = Record();
    // Zero means that no timed period is running. Writing it back below keeps onFinishNoAds to one
    // call per period.
    if (record.noAdsDepriveDate == 0 || record.noAdsDepriveDate >= ToBinaryDate(Time::Now())) return;
    record.isShowInterstitial = true;
    record.isShowBanner = true;
    record.noAdsDepriveDate = 0;
    onFinishNoAds();
    ActivateBanner(true);
}

void AdvertizementUtility::StepInterval(float deltaTime) {
    ForcedInterstitialInfo& pacing = forcedInterstitialInfo;
    // A granted permission waits here, however long, until RestartClocks takes it away.
    if (pacing.isShowInterstitial) return;
    pacing.playIntervalCounter += deltaTime;
    if (pacing.playIntervalCounter < pacing.playInterval) return;

    if (DebugLogSettingsProvider::IsDebugVelmora) Log::Info("ShowInterstitial {}", pacing.playIntervalCounter);
    pacing.isShowInterstitial = true;
    pacing.playIntervalCounter = 0;
    pacing.playInterval = pacing.basePlayInstCount;
}

void AdvertizementUtility::StepForcedInterstitial(float deltaTime) {
    ForcedInterstitialInfo& pacing = forcedInterstitialInfo;
    if (!pacing.isPlay || !Record().isShowInterstitial) {
        ShowCountdown(false);
        // While the saved record forbids interstitials the period is held at its start, so a full
        // one follows when they return. With isPlay off the counter keeps its place instead.
        if (pacing.isPlay) pacing.playCounter = 0;
        return;
    }

    pacing.playCounter += deltaTime;
    const float remaining = pacing.playPeriod - pacing.playCounter;
    // The countdown should lead to an ad that may be shown: with 6 seconds of the period left, a
    // permission due in 5 passes and one due in 10 does not. A countdown already visible skips
    // this test, so the test cannot make it flicker.
    const bool isPermittedInTime =
        pacing.isShowInterstitial || pacing.playInterval - pacing.playIntervalCounter <= remaining;
    const bool isCountingDown = pacing.playCounter > pacing.playPeriod - pacing.prePlayTime &&
                                (isPermittedInTime || instPrePlayCanvas->Self().IsActiveSelf());
    // Between two scenes nobody can say what the ad pays, and a period that is over waits for the next one.
    ShowCountdown(isCountingDown && getInterstitialRewardValue);
    if (!getInterstitialRewardValue) return;
    if (isCountingDown) {
        const auto [currency, amount] = getInterstitialRewardValue();
        instPrePlayCanvas->UpdateUI(remaining, currency ? currency->IconBlackOutline() : nullptr, amount);
    }

    if (pacing.playCounter <= pacing.playPeriod) return;
    if (pacing.isShowInterstitial) Log::Info("ShowInterstitial {}", pacing.playCounter);
    pacing.playCounter = 0;
    ShowCountdown(false);
    if (!pacing.isShowInterstitial) return;
    // This also runs when no ad could be shown. The scene may change during the ad, so the payment
    // is first booked as a debt.
    const auto pay = [this] {
        ++owedForcedRewards;
        PayForcedRewards();
    };
    RequestInterstitial(pay, AdTypeDefinition::InstAdTyppe_Regular);
}

void AdvertizementUtility::PayForcedRewards() {
    while (owedForcedRewards > 0 && onInterstitialReward) {
        // Counted off before the call, so a handler that fails is not called again for the same
        // debt.
        --owedForcedRewards;
        Log::Guard(onInterstitialReward);
    }
}

void AdvertizementUtility::StepClaimButtons(float deltaTime) {
    rewardReactivateCounter += deltaTime;
    if (rewardReactivateCounter >= REWARDREACTIVATEINTERVAL && rewardManager && rewardManager->IsRewardedAdReady())
        SetAllRewardAdButtonsInteractive(true);
}

void AdvertizementUtility::RestartClocks() {
    // playInterval is left alone; a caller that wants another wait sets it itself.
    forcedInterstitialInfo.playCounter = 0;
    forcedInterstitialInfo.playIntervalCounter = 0;
    forcedInterstitialInfo.isShowInterstitial = false;
    ShowCountdown(false);
}

void AdvertizementUtility::ShowCountdown(bool isShown) { instPrePlayCanvas->Self().SetActive(isShown); }

}  // namespace Velmora
