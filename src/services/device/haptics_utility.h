// Turns a kind of feedback into pulses of the device's vibrator.
#pragma once

#include "core/utility_presenter.h"
#include "model/haptics_type.h"

namespace Velmora {

class HapticsUtility final : public IUtilityPresenter {
public:
    HapticsUtility() { isInitialized = true; }

    Task<> SetupAsync(Ref<CoreSettingsInstance>) override { return {}; }
    void Vibrate(HapticsType type);
};

}  // namespace Velmora
