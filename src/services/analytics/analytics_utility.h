// Starts the analytics managers that the settings list, and holds start-up until all of them are ready.
#pragma once

#include "core/utility_presenter.h"

namespace Velmora {

class AdjustSDKManager;
struct AnalyticsSettings;

class AnalyticsUtility final : public IUtilityPresenter {
public:
    Ref<AnalyticsSettings> analyticsSettings;
    /// The attribution manager; null when its option is off.
    Ref<AdjustSDKManager> adjust;

    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
