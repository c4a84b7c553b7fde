/*
 * Imitates an ad service by queueing its notifications and giving them from Update, in a later
 * frame than the one that asked. Load parks a unit in loadingUnits, FinishLoads passes it on to
 * readyUnits once the network is reachable, and Show uses it up and opens the card. While a
 * rewarded ad is open, WatchRewardedAd counts towards its reward, and CloseCard ends the showing.
 * A Load before Start is recorded but has no other effect.
 */
#include "services/local/local_ad_mediator.h"

#include <fmt/format.h>

#include "base/fields.h"
#include "base/log.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "services/local/local_ad_card.h"
#include "services/local/service_log.h"

namespace Velmora {
namespace {

void Record(const char* event, AdFormat format, const std::string& unitID) {
    ServiceLog::Record("ads", event, {{"format", EnumName(format)}, {"unit", unitID}});
}

}  // namespace

void LocalAdMediator::Describe(Fields& fields) {
    fields("card", card)("banner", banner)("rewardSeconds", rewardSeconds);
}

void LocalAdMediator::OnCreated() { card->closeButton->onClick.Add(this, &LocalAdMediator::CloseCard); }

void LocalAdMediator::Start(const std::string&) {
    ServiceLog::Record("ads", "Start");
    // The exchange returns the old flag, so a repeated Start is recorded but doesn't raise
    // onInitialized again.
    if (!std::exchange(isMediatorStarted, true)) AnswerLater([this] { onInitialized(); });
}

void LocalAdMediator::ShowDebugger() {
    ServiceLog::Record("ads", "ShowDebugger");
    // The open card may belong to a running ad, whose content must not be replaced.
    if (card->IsOpen()) return;
    card->Open("Mediation Debugger", fmt::format("Offline provider, {} loading. Ready:\n{}", loadingUnits.size(),
                                                 fmt::join(readyUnits, ", ")));
}

void LocalAdMediator::Load(AdFormat format, const std::string& unitID) {
    Record("Load", format, unitID);
    // A unit that is ready isn't loaded again, and asking twice while it loads keeps a single
    // entry.
    if (isMediatorStarted && !readyUnits.contains(unitID)) loadingUnits[unitID] = format;
}

bool LocalAdMediator::IsReady(const std::string& unitID) const {
    // There is one card, so no ad can be shown while another is.
    return readyUnits.contains(unitID) && !showing;
}

void LocalAdMediator::Show(AdFormat format, const std::string& unitID) {
    Record("Show", format, unitID);
    if (!IsReady(unitID)) {
        AnswerLater([this, format, unitID] {
            Record("DisplayFailed", format, unitID);
            EventsOf(format).onDisplayFailed("AdNotReady");
        });
        return;
    }

    // The unit is used up here and needs another Load before its next showing.
    readyUnits.erase(unitID);
    const bool isRewarded = format == AdFormat::Rewarded;
    showing = Showing{.format = format, .unitID = unitID, .isRewardDue = isRewarded};
    card->OpenHouseAd();
    if (isRewarded) card->ShowRewardProgress(0, rewardSeconds);
    Notify(format, unitID, "Displayed", &AdFormatEvents::onDisplayed);
    PayImpression(format, unitID);
}

void LocalAdMediator::CloseCard() {
    card->Close();
    // The debugger's text uses the same card without a showing, so closing it raises nothing.
    if (!showing) return;
    // Cleared before the handlers of Hidden run, so IsReady no longer counts this ad as being
    // shown. A reward not yet earned is lost with it.
    const Showing ended = *std::exchange(showing, std::nullopt);
    Notify(ended.format, ended.unitID, "Hidden", &AdFormatEvents::onHidden);
}

void LocalAdMediator::CreateBanner(const std::string& unitID, BannerPosition) {
    Record("CreateBanner", AdFormat::Banner, unitID);
    Notify(AdFormat::Banner, unitID, "Loaded", &AdFormatEvents::onLoaded);
}

void LocalAdMediator::ShowBanner(const std::string& unitID) {
    Record("ShowBanner", AdFormat::Banner, unitID);
    // A banner that is already visible must not pay a second impression.
    if (!isMediatorStarted || banner->IsActiveSelf()) return;
    banner->SetActive(true);
    PayImpression(AdFormat::Banner, unitID);
}

void LocalAdMediator::HideBanner(const std::string& unitID) {
    Record("HideBanner", AdFormat::Banner, unitID);
    banner->SetActive(false);
}

void LocalAdMediator::Update() {
    // Answers are queued in frame order, so looking at the front is enough. One added by a
    // callback in this loop carries the current frame and waits, which lets the loop end.
    while (!answers.empty() && answers.front().askedInFrame < Time::FrameCount()) {
        // Taken off the queue before it runs, since the callback may add answers of its own.
        const Answer answer = std::move(answers.front());
        answers.pop_front();
        Log::Guard(answer.give);
    }
    FinishLoads();
    WatchRewardedAd();
}

void LocalAdMediator::FinishLoads() {
    if (loadingUnits.empty() || Input::Reachability() == NetworkReachability::NotReachable) return;
    for (const auto& [unitID, format] : std::exchange(loadingUnits, {})) {
        // Queued ahead of Loaded, so a handler of that event already finds the unit in readyUnits.
        AnswerLater([this, unit = unitID] { readyUnits.insert(unit); });
        Notify(format, unitID, "Loaded", &AdFormatEvents::onLoaded);
    }
}

void LocalAdMediator::WatchRewardedAd() {
    if (!showing || !showing->isRewardDue) return;
    showing->seconds += Time::UnscaledDeltaTime();
    card->ShowRewardProgress(showing->seconds, rewardSeconds);
    if (showing->seconds < rewardSeconds) return;
    // Keeps later frames from notifying again, while the ad stays open until the player closes it.
    showing->isRewardDue = false;
    Notify(showing->format, showing->unitID, "RewardReceived", &AdFormatEvents::onRewardReceived);
}

void LocalAdMediator::AnswerLater(std::function<void()> give) {
    answers.push_back({Time::FrameCount(), std::move(give)});
}

void LocalAdMediator::Notify(AdFormat format, const std::string& unitID, const char* event,
                             Signal<void()> AdFormatEvents::* signal) {
    AnswerLater([this, format, unitID, event, signal] {
        // Recorded on delivery, so the log follows the order in which events are raised.
        Record(event, format, unitID);
        (EventsOf(format).*signal)();
    });
}

void LocalAdMediator::PayImpression(AdFormat format, const std::string& unitID) {
    AnswerLater([this, format, unitID] {
        // Names the network, unit and creative, but sets no amount.
        EventsOf(format).onRevenuePaid({.networkName = "offline", .adUnitID = unitID, .creativeID = "house"});
    });
}

}  // namespace Velmora
