/*
 * Picks pulse lengths by system level and feedback type; a type without a branch below does
 * nothing.
 */
#include "services/device/haptics_utility.h"

#include "services/device/vibrator.h"
#include "services/providers.h"

namespace Velmora {

void HapticsUtility::Vibrate(HapticsType type) {
    if (type == HapticsType::Tiny) return;
    AVibrator& vibrator = *Provider<AVibrator>();
    const bool isNewDevice = vibrator.SdkLevel() > 27;
    const int light = isNewDevice ? 40 : 10;
    const int medium = isNewDevice ? 60 : 20;

    if (type == HapticsType::Light) vibrator.Vibrate(light);
    if (type == HapticsType::Medium) vibrator.Vibrate(medium);
    // The off time of 0 starts it at once: above level 27 that gives 60 ms on, 50 off, 60 on.
    if (type == HapticsType::Success) vibrator.Vibrate({0, medium, 50, medium}, AVibrator::noRepeat);
}

}  // namespace Velmora
