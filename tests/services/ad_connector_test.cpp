// The connector against a mediator that fails on demand, which the offline one never does.
#include <gmock/gmock.h>

#include "services/ads/ad_mediator.h"
#include "services/ads/max_sdk_connector.h"
#include "services/providers.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using namespace testing;

// Carries out nothing and only notes what it is asked to do. The fixture's listeners write into
// the same list, so a test can check the order of loads and reported outcomes against each other.
struct ScriptedMediator final : AAdMediator {
    std::vector<std::string> calls;
    bool isReady = false;

    // Does not report back: onInitialized has to be called by the test, which decides whether and
    // when the start completes.
    void Start(const std::string& key) override { calls.push_back("start " + key); }
    std::string CountryCode() const override { return {}; }
    void ShowDebugger() override {}
    void Load(AdFormat, const std::string& unit) override { calls.push_back("load " + unit); }
    bool IsReady(const std::string&) const override { return isReady; }
    void Show(AdFormat, const std::string& unit) override { calls.push_back("show " + unit); }
    void CreateBanner(const std::string& unit, BannerPosition) override { calls.push_back("create " + unit); }
    void ShowBanner(const std::string& unit) override { calls.push_back("show " + unit); }
    void HideBanner(const std::string& unit) override { calls.push_back("hide " + unit); }
};

// The members are built in the order they stand, and that order matters: the engine registers the
// mediator type and names it as a provider before the next member asks for it.
struct AdConnector : Test {
    TestEngine game{R"({"ServiceProviders": {"ScriptedMediator": {}}})",
                    [](TypeRegistry& types) { types.Add<ScriptedMediator>(); }};
    ScriptedMediator& mediator = *Provider<ScriptedMediator>();
    MaxSdkConnector& connector = *SceneObject::Create("Connector")->Add<MaxSdkConnector>();
    AdSetting setting;

    // The inner function copies the format name, since the argument is gone by the time an outcome
    // arrives.
    AdConnector() {
        const auto note = [this](std::string format) {
            return [this, format](bool isSucceeded) {
                mediator.calls.push_back(format + (isSucceeded ? " succeeded" : " failed"));
            };
        };
        connector.cbInterstitialAd.Add(note("interstitial"));
        connector.cbRewardAd.Add(note("reward"));
        connector.cbLoadedBannerAd.Add(note("banner"));
    }

    // The setting is a member because Init gets a pointer to it, which a local would leave
    // dangling. With a key, the completed start is reported by hand; without one it never is.
    void Start(const MaxAdUnits& units = {"i", "r", "b"}, const std::string& key = "key") {
        const auto network = std::make_shared<MaxSdkSettings>();
        network->androidUnits = units;
        network->maxSDKKey = key;
        setting.useAdConnector = network;
        connector.Init(&setting);
        if (!key.empty()) mediator.onInitialized();
    }
    // Empties the list as it reads it, so each check sees only the calls made since the one
    // before.
    std::vector<std::string> TakeCalls() { return std::exchange(mediator.calls, {}); }
};

// Nothing is ready here, so a request to show fails at once and asks for another load. A display
// starts loading the next ad, and a failed load is retried within the same call, as no frame runs
// in between. Success is reported only once the ad is hidden.
TEST_F(AdConnector, KeepsAnInterstitialLoadingAndReportsEveryOutcome) {
    Start();
    EXPECT_THAT(TakeCalls(), ElementsAre("start key", "load i", "load r", "create b"));
    AdFormatEvents& events = mediator.EventsOf(AdFormat::Interstitial);

    connector.ShowInterstitial();
    EXPECT_THAT(TakeCalls(), ElementsAre("interstitial failed", "load i"));

    events.onDisplayed();
    events.onLoadFailed("NoFill");
    events.onHidden();
    EXPECT_THAT(TakeCalls(), ElementsAre("load i", "load i", "interstitial succeeded"));

    events.onDisplayFailed("Expired");
    EXPECT_THAT(TakeCalls(), ElementsAre("load i", "interstitial failed"));
}

// The load that fails between the display and the reward must not clear the reward: success is
// still reported, and once. A failed display first loads again and then reports the failure.
TEST_F(AdConnector, AnEarnedRewardSurvivesAFailedLoadAndAFailedDisplayIsReported) {
    Start();
    TakeCalls();
    AdFormatEvents& events = mediator.EventsOf(AdFormat::Rewarded);

    connector.ShowRewardedAd();
    events.onDisplayed();
    events.onLoadFailed("NoFill");
    events.onRewardReceived();
    events.onHidden();
    EXPECT_THAT(TakeCalls(), ElementsAre("load r", "show r", "load r", "reward succeeded", "load r"));

    events.onDisplayFailed("Expired");
    EXPECT_THAT(TakeCalls(), ElementsAre("load r", "reward failed"));
}

// The mediator claims to be ready, so only the missing units can keep the shows away from it. The
// banner has already failed during the start, before the first request; the later banner calls add
// nothing.
TEST_F(AdConnector, FormatsWithoutAUnitNeverReachTheMediator) {
    mediator.isReady = true;
    Start({});
    connector.ShowInterstitial();
    connector.ShowRewardedAd();
    connector.ShowBanner();
    connector.HideBanner();
    EXPECT_THAT(TakeCalls(), ElementsAre("start key", "banner failed", "interstitial failed", "reward failed"));
}

// The banner is asked for before Init has supplied the settings and must neither fail nor be
// forgotten. It is shown on a later frame once they are there, although the mediator was never
// started.
TEST_F(AdConnector, WithoutAKeyNothingStartsAndAnEarlyBannerWaits) {
    connector.InitMax("", {"i", "r", "b"});
    connector.ShowBanner();
    game.RunFrames(2);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Start({"i", "r", "b"}, "");
    game.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("show b"));
}

}  // namespace
}  // namespace Velmora
