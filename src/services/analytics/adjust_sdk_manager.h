// Makes sure that the attribution tracker exists, and tells it the revenue of every ad impression.
#pragma once

#include "services/analytics/analytics_settings.h"

namespace Velmora {

class AAttributionTracker;
class AdvertizementUtility;
struct AdInfo;

struct AdjustOptions final : AAnalyticsOption {
    Ref<AAttributionTracker> adjustTemplate;

    Ref<IAnalyticsSDKManager> AddManager(SceneObject& holder) const override;
    void Describe(Fields& fields) override;
};

class AdjustSDKManager final : public IAnalyticsSDKManager {
public:
    Task<> Init(Ref<CoreSettingsInstance> settingsInstance) override;
    void SetAnalyticsOption(Ref<AAnalyticsOption> option) override { adjustOptions = option.As<AdjustOptions>(); }

    std::string AdID() const;
    void TrackRevenue_MaxAd(const AdInfo& adInfo);

private:
    Task<> ConnectAdsAsync(Ref<AdvertizementUtility> ads);

    Ref<AAttributionTracker> adjustObj;
    Ref<AdjustOptions> adjustOptions;
};

}  // namespace Velmora
