// The bridge's hold on the advertising service: remote pacing, and the forced interstitial's reward.
#include "base/debug_log_settings_provider.h"
#include "base/log.h"
#include "base/utility/string_utility.h"
#include "model/save/player_save_data.h"
#include "save/save_data.h"
#include "services/ads/advertizement_utility.h"
#include "services/analytics/event_analytics.h"
#include "services/number_text.h"
#include "systems/reporting/byte_brew_bridge_system.h"

namespace Velmora {
namespace {

// A new player's first interval, when the remote values do not give one.
constexpr float initialIntervalByPoll = 600;
// Stands in for the same missing value when the configuration arrives through the update callback
// instead of the poll.
constexpr float initialIntervalByUpdate = 300;

// Reads a remote value as a number of the fallback's type. The fallback goes along as text, so the
// answer is trimmed and parsed the same way whatever its origin.
template <class Number>
Number RemoteNumber(const AEventAnalytics& analytics, const std::string& key, Number fallback) {
    const std::string text = analytics.RemoteConfig(key, PlainDecimal(fallback));
    const std::optional<Number> number = ParseNumber<Number>(StringUtility::Trim(text));
    // Zero is accepted. A negative number or text that does not parse, such as "-5" or "abc",
    // leaves a warning and yields the fallback.
    if (number && *number >= 0) return *number;
    Log::Warning("[ByteBrewBridgeSystem] The remote value {} is no usable number: \"{}\"", key, text);
    return fallback;
}

}  // namespace

void ByteBrewBridgeSystem::InitializeRemoteConfigs() {
    advertizementUtility->onInterstitialReward.Set(this, [this] {
        // The hub names both the currency and the amount at the moment of payment; without a
        // currency nothing is paid.
        const auto [currency, amount] = gameEvent->onGetInterstitialRewardCoin();
        if (currency) gameEvent->onIncreaseCurrency(currency, amount);
    });
    // Asks the same hub question as the payment above, so the value on offer and the value paid
    // have one source.
    advertizementUtility->getInterstitialRewardValue.Set(this,
                                                         [this] { return gameEvent->onGetInterstitialRewardCoin(); });
    analytics->onRemoteConfigsUpdated.Add(this, [this] { ApplyRemoteConfigs(initialIntervalByUpdate); });
    advertizementUtility->forcedInterstitialInfo.isShowInterstitial = false;
}

void ByteBrewBridgeSystem::OnUpdate(float) {
    // Waits from update to update until remote values exist, then applies them once. The callback
    // does not set this flag, so the poll still has its turn after an update.
    if (isInitialize || !analytics->HasRemoteConfigs()) return;
    isInitialize = true;
    ApplyRemoteConfigs(initialIntervalByPoll);
}

void ByteBrewBridgeSystem::ApplyRemoteConfigs(float defaultInitialInterval) {
    using namespace AdTypeDefinition;
    AdvertizementUtility::ForcedInterstitialInfo& pacing = advertizementUtility->forcedInterstitialInfo;
    const auto player = saveData->GetSaveData<PlayerInfoSaveData>();

    pacing.playPeriod = RemoteNumber(*analytics, "Interstitial", 180.0f);
    const float initialInterval = RemoteNumber(*analytics, "Inst_InitialPlayInterval", defaultInitialInterval);
    pacing.basePlayInstCount = RemoteNumber(*analytics, "Inst_playInterval", 120.0f);
    pacing.playIntervalCounter = pacing.playCounter;
    // A player on the first login waits the initial interval, for example 600 from the poll if no
    // remote value is set. From the second login, or without a player record, the base interval
    // applies.
    pacing.playInterval = player && player->loginCount < 2 ? initialInterval : pacing.basePlayInstCount;

    std::string switches;
    for (const auto& [kind, key] : {std::pair{InstAdTyppe_AddMiner, "Inst_AddMiner"},
                                    {InstAdTyppe_ChangeFloor, "Inst_ChangeFloor"},
                                    {InstAdTyppe_OpenChest, "Inst_OpenChest"},
                                    {InstAdTyppe_NewStone, "Inst_NewStone"},
                                    {InstAdTyppe_Regular, "Inst_TimeForce"}}) {
        // A switch is on unless the remote text differs from "TRUE". The comparison is exact, so
        // "true" turns it off.
        const bool isOn = analytics->RemoteConfig(key, "TRUE") == "TRUE";
        advertizementUtility->interstitialRemoteConfigs[kind] = isOn;
        switches += fmt::format("{}, ", isOn);
    }

    pacing.isPlay = false;
    // The literal 0 makes this an integer, unlike the float values above. It has to be in place
    // before the quest check is called at the end.
    pacing.questNumber = RemoteNumber(*analytics, "Inst_StartQuest", 0);
    if (DebugLogSettingsProvider::IsDebugVelmora)
        Log::Info("SetInterstitialRemoteConfig: {}, {}, {}, {}{}", pacing.playPeriod, initialInterval,
                  pacing.basePlayInstCount, switches, pacing.questNumber);
    // The answer opens the quest gate and starts the forced timer again, where they are allowed.
    gameEvent->onCallCheckQuestClear();
}

}  // namespace Velmora
