#include "systems/reporting/haptics_system.h"

#include "model/save/player_save_data.h"
#include "services/device/haptics_utility.h"

namespace Velmora {

void HapticsSystem::SetupEvents() {
    gameEvent->onVibrate.Add(this, [this](HapticsType type) {
        if (saveData->canVibrate) hapticsUtility->Vibrate(type);
    });
    gameEvent->onChangeIsValidVibration.Add(this, [this](bool isValid) { saveData->canVibrate = isValid; });
    gameEvent->getIsValidVibration.Add(this, [this] { return saveData->canVibrate; });
}

}  // namespace Velmora
