// The bridge's reporter of ad revenue, which lasts for the whole run.
#include "base/debug_log_settings_provider.h"
#include "base/log.h"
#include "services/ads/ad_mediator.h"
#include "services/analytics/event_analytics.h"
#include "services/number_text.h"
#include "systems/reporting/byte_brew_bridge_system.h"

namespace Velmora {
namespace {

// Ties an ad format to the label sent with the event and to the coarser type that TrackAd takes.
struct ReportedFormat {
    AdFormat format;
    const char* label;
    TrackedAdType type;
};

// Six formats fold into three tracked types: app-open ads count as interstitials and medium
// rectangles as banners, while the label still tells them apart. SubscribeMaxImpressions walks
// this table, so a format without a row here is not reported.
constexpr ReportedFormat reportedFormats[] = {
    {AdFormat::Interstitial, "INTER", TrackedAdType::Interstitial},
    {AdFormat::Banner, "BANNER", TrackedAdType::Banner},
    {AdFormat::Rewarded, "REWARDED", TrackedAdType::Reward},
    {AdFormat::AppOpen, "APPOPEN", TrackedAdType::Interstitial},
    {AdFormat::MediumRectangle, "MREC", TrackedAdType::Banner},
    {AdFormat::RewardedInterstitial, "REWARDED_INTER", TrackedAdType::Reward},
};

// Reports one paid impression twice: as a tracked ad with the revenue as a number, and as an event
// with the revenue as text.
void ReportImpression(const ReportedFormat& format, const AdImpression& ad) {
    const std::string revenue = PlainDecimal(ad.revenue);
    const std::string details = fmt::format("{}, {}, {}, {}", ad.networkName, ad.adUnitID, ad.placement, revenue);
    Log::Info("MaxImpressionHandler: {}, {}", format.label, details);

    AEventAnalytics& analytics = *Provider<AEventAnalytics>();
    // Only the tracked ad has the prefix: a placement "shop" goes out as "paid_shop" here and as
    // "shop" in the event below.
    analytics.TrackAd({format.type, ad.networkName, ad.adUnitID, "paid_" + ad.placement, ad.revenue});
    Log::Info("TrackAdEvent: {}, {}", EnumName(format.type), details);
    analytics.SendEvent("MaxImpressionEvent", {{"country", Provider<AAdMediator>()->CountryCode()},
                                               {"network_name", ad.networkName},
                                               {"adunit_id", ad.adUnitID},
                                               {"adunit_format", format.label},
                                               {"placement", ad.placement},
                                               {"creative_id", ad.creativeID},
                                               {"revenue", revenue}});
}

}  // namespace

void ByteBrewBridgeSystem::ByteBrewBridgeILRD::SubscribeMaxImpressions() {
    using DebugLogSettingsProvider::IsDebugVelmora;
    // Turns null with the mediator, at the end of the run.
    static Ref<AAdMediator> subscribed;

    if (IsDebugVelmora) Log::Info("subscribeMaxImpressions()");
    // The static reference outlives the scene, so a later scene finds the subscription in place. A
    // second set of handlers would report each impression's revenue twice.
    if (!subscribed) {
        subscribed = Provider<AAdMediator>();
        for (const ReportedFormat& format : reportedFormats)
            subscribed->EventsOf(format.format).onRevenuePaid.Add([format](const AdImpression& ad) {
                // The handler holds its own copy of the row, so it needs nothing from the
                // subscribing call once that has returned.
                ReportImpression(format, ad);
            });
    } else if (IsDebugVelmora) {
        Log::Info("Ignoring duplicate gameanalytics subscription");
    }
    Log::Info("Subscribed to Max Impressions");
}

}  // namespace Velmora
