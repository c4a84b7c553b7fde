// The analytics services that start with the game: one option for each, which knows its manager.
#pragma once

#include "base/fields.h"
#include "base/task.h"
#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class CoreSettingsInstance;
struct AAnalyticsOption;

class IAnalyticsSDKManager : public Behaviour {
public:
    virtual Task<> Init(Ref<CoreSettingsInstance> settingsInstance) = 0;
    virtual void SetAnalyticsOption(Ref<AAnalyticsOption> option) = 0;
};

struct AAnalyticsOption : Object {
    bool enable = true;

    /// Puts the option's manager on `holder`; null for an option that has none.
    virtual Ref<IAnalyticsSDKManager> AddManager(SceneObject& holder) const = 0;
    void Describe(Fields& fields) override { fields("enable", enable); }
};

struct AnalyticsSettings final : Asset {
    std::vector<Owned<AAnalyticsOption>> analyticsOptions;

    void Describe(Fields& fields) override { fields("analyticsOptions", analyticsOptions); }
};

}  // namespace Velmora
