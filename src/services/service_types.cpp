#include "services/service_types.h"

#include "base/type_registry.h"
#include "services/ads/advertizement_utility.h"
#include "services/ads/interstitial_pre_play_canvas.h"
#include "services/ads/max_sdk_connector.h"
#include "services/ads/reward_ad_claim_button.h"
#include "services/analytics/adjust_sdk_manager.h"
#include "services/analytics/analytics_utility.h"
#include "services/analytics/byte_brew_initializer.h"
#include "services/device/haptics_utility.h"
#include "services/local/house_ad.h"
#include "services/local/local_ad_banner.h"
#include "services/local/local_ad_card.h"
#include "services/local/local_ad_mediator.h"
#include "services/local/local_analytics.h"
#include "services/local/local_device.h"
#include "services/local/service_log.h"
#include "services/notifications/local_notification_utility.h"
#include "services/notifications/notification_wrapper.h"
#include "services/web/google_docs_writer.h"
#include "services/web/online_sheet_reader.h"
#include "services/web/spread_sheet_utility.h"

namespace Velmora {

void RegisterServiceTypes(TypeRegistry& types) {
    // Advertising.
    types.Add<AdvertizementUtility, AdSetting, AAdUnitSettings, MaxSdkSettings, MaxSdkConnector>();
    types.Add<InterstitialPrePlayCanvas, RewardAdClaimButton>();

    // Analytics.
    types.Add<AnalyticsUtility, AnalyticsSettings, AAnalyticsOption, AdjustOptions, AAttributionTracker>();
    types.Add<ByteBrewInitializer, ByteBrewTester>();

    // The device.
    types.Add<LocalNotificationUtility, ALocalNotificationWrapper, MobileNotificationWrapper, HapticsUtility>();

    // The web.
    types.Add<SpreadSheetSettings, OnlineSheetReader::OnlineSheetReaderSettings>();
    types.Add<GoogleDocsWriterSettings, GoogleDocsWriterMB, GoogleDocsWriterComponent>();

    // The offline providers.
    types.Add<ServiceLog, LocalAdMediator, LocalAdCard, HouseAd, LocalAdBanner, LocalEventAnalytics>();
    types.Add<LocalAttributionTracker>();
    types.Add<LocalNotificationCenter, LocalVibrator, LocalStoreReview>();
}

}  // namespace Velmora
