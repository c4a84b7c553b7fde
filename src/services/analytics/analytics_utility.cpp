/*
 * Builds a manager for each enabled option on one persistent object, initializes them, and reports
 * readiness after the last has finished.
 */
#include "services/analytics/analytics_utility.h"

#include "services/analytics/adjust_sdk_manager.h"

namespace Velmora {

void AnalyticsUtility::Describe(Fields& fields) { fields("analyticsSettings", analyticsSettings); }

Task<> AnalyticsUtility::SetupAsync(Ref<CoreSettingsInstance> settingsInstance) {
    const Ref<SceneObject> holder = SceneObject::Create("AnalyticsManager");
    MakePersistent(holder);

    std::vector<Ref<IAnalyticsSDKManager>> managers;
    for (const Owned<AAnalyticsOption>& option : analyticsSettings->analyticsOptions) {
        const Ref<IAnalyticsSDKManager> manager = option && option->enable ? option->AddManager(*holder) : nullptr;
        if (!manager) continue;
        // The option goes in before Init, which may read it.
        manager->SetAnalyticsOption(option.Get());
        managers.push_back(manager);
    }
    adjust = holder->Get<AdjustSDKManager>();

    std::vector<Task<>> setups;
    // Every Init is called before the first is awaited, so the setups can overlap and don't have
    // to run one after another.
    for (const Ref<IAnalyticsSDKManager>& manager : managers) setups.push_back(manager->Init(settingsInstance));
    for (const Task<>& setup : setups) co_await setup;
    isInitialized = true;
}

}  // namespace Velmora
