/*
 * Turns frame times into whole seconds on the player's record, which is looked up anew for each
 * second.
 */
#include "core/play_time_record_utility.h"

#include "engine/time.h"
#include "model/save/player_save_data.h"
#include "save/save_data_utility.h"

namespace Velmora {

void PlayTimeCounter::Update() { CountPlayTime(Time::DeltaTime()); }

void PlayTimeCounter::CountPlayTime(float deltaTime) {
    timeCounter += deltaTime;
    if (timeCounter < 1) return;
    // Calls of 0.4, 0.4 and 0.4 count one second and carry 0.2. The second is taken off before the
    // lookup, so time without a record is dropped and not saved up.
    timeCounter -= 1;
    std::shared_ptr<PlayerInfoSaveData> info;
    if (SaveDataUtility::TryGetSaveData(saveData, info) && info) info->playTime = SaturatingAdd(info->playTime, 1);
}

Task<> PlayTimeRecordUtility::SetupAsync(Ref<CoreSettingsInstance> settingsInstance) {
    PlayTimeCounter::Instance()->saveData = settingsInstance->saveData;
    isInitialized = true;
    co_return;
}

}  // namespace Velmora
