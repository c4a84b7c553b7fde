/*
 * Lists the settings' stored fields and reports values with which the advertising service could
 * not work.
 */
#include "services/ads/ad_setting.h"

#include "services/ads/ad_type_definition.h"

namespace Velmora {

void AdSetting::Describe(Fields& fields) {
    fields("interstitialPrePlayCanvas", interstitialPrePlayCanvas)("useAdConnector", useAdConnector);
    fields("instAdTypeDefs", instAdTypeDefs)("rewardAdTypeDefs", rewardAdTypeDefs);
    fields("firstPlayInterval", firstPlayInterval)("playInterval", playInterval)("intervalAfterAd", intervalAfterAd);
    fields("playPeriod", playPeriod);
}

void AdSetting::Validate(std::vector<std::string>& problems) {
    // Without a connector no ad is shown, so the entries below may stay empty.
    if (!useAdConnector) return;
    if (!interstitialPrePlayCanvas) problems.push_back("interstitialPrePlayCanvas is missing");
    // Names are looked up by kind id with `at`, so 5 kinds need the entries 0 to 4. Extra names
    // pass.
    if (instAdTypeDefs.size() < AdTypeDefinition::interstitialKindCount)
        problems.push_back("instAdTypeDefs must name every kind of interstitial");
    if (rewardAdTypeDefs.size() < AdTypeDefinition::rewardKindCount)
        problems.push_back("rewardAdTypeDefs must name every kind of rewarded ad");
    // The smallest value decides: 120, 120, 0 and 300 give 0 and are reported.
    if (std::min({firstPlayInterval, playInterval, intervalAfterAd, playPeriod}) <= 0)
        problems.push_back("the pacing's intervals and period must be longer than nothing");
}

}  // namespace Velmora
