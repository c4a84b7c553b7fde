/*
 * Stamps the logout date and then saves whenever the counter passes `interval`, in that order so
 * that the save holds the new date.
 */
#include "save/regulary_saver.h"

#include "engine/time.h"
#include "model/save/player_save_data.h"
#include "save/save_data_utility.h"

namespace Velmora {

void RegularySaver::Update() {
    counter += Time::UnscaledDeltaTime();
    if (counter <= interval) return;
    counter = 0;
    UpdatePlayerInfoSaveData();
    if (saveData) saveData->Save();
}

void RegularySaver::UpdatePlayerInfoSaveData() {
    std::shared_ptr<PlayerInfoSaveData> playerInfo;
    if (SaveDataUtility::TryGetSaveData(saveData, playerInfo) && playerInfo)
        playerInfo->currentLogoutDate = DateTimeRaw(Time::Now());
}

}  // namespace Velmora
