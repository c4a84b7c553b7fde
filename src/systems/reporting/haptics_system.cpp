/*
 * Answers the hub's vibration calls from one shared settings record, so a changed setting already
 * counts for the next request.
 */
#include "systems/reporting/haptics_system.h"

#include "model/save/player_save_data.h"
#include "services/device/haptics_utility.h"

namespace Velmora {

void HapticsSystem::SetupEvents() {
    gameEvent->onVibrate.Add(this, &HapticsSystem::Vibration);
    gameEvent->onChangeIsValidVibration.Add(this, &HapticsSystem::ChangeIsValidVibration);
    gameEvent->getIsValidVibration.Add(this, &HapticsSystem::GetIsValidVibration);
}

void HapticsSystem::Vibration(HapticsType type) {
    // The setting is tested here, so whoever raises onVibrate need not ask for it first.
    if (saveData->canVibrate) hapticsUtility->Vibrate(type);
}

// Saved with the settings at the next save.
void HapticsSystem::ChangeIsValidVibration(bool isValid) { saveData->canVibrate = isValid; }

bool HapticsSystem::GetIsValidVibration() const { return saveData->canVibrate; }

}  // namespace Velmora
