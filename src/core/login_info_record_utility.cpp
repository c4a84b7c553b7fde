/*
 * Brings the player's record up to date once per launch: makes an id if there is none, then moves
 * the dates along and raises the counters.
 */
#include "core/login_info_record_utility.h"

#include "engine/random.h"
#include "engine/time.h"
#include "model/save/player_save_data.h"
#include "save/save_data.h"

namespace Velmora {
namespace {

// Fills a version 4 UUID pattern: the dashes and the 4 stay, and y takes one of the four variant
// digits.
std::string RandomGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& letter : guid) {
        if (letter == 'x') letter = "0123456789abcdef"[Random::Range(0, 16)];
        if (letter == 'y') letter = "89ab"[Random::Range(0, 4)];
    }
    return guid;
}

// The time is padded to fixed widths, so 5 March 2024, 07:08:09 adds 20240305070809 after the
// UUID.
std::string NewPlainId(const DateTimeRaw& now) {
    return fmt::format("{}{:04}{:02}{:02}{:02}{:02}{:02}", RandomGuid(), now.year, now.month, now.day, now.hour,
                       now.minute, now.second);
}

}  // namespace

Task<> LoginInfoRecordUtility::SetupAsync(Ref<CoreSettingsInstance> settingsInstance) {
    const auto info = settingsInstance->saveData->GetSaveData<PlayerInfoSaveData>();
    const DateTime now = Time::Now();
    if (info->id.empty()) info->id = idCipher.Encrypt(NewPlainId(DateTimeRaw(now)));

    info->loginCount = SaturatingAdd(info->loginCount, 1);
    // Has to come before currentLoginDate is overwritten below, since the day check needs the
    // previous launch.
    info->lastLoginDate = info->currentLoginDate;
    // Compares dates, not elapsed time: 23:50 followed by 00:10 counts a new day, while a clock
    // set back counts none.
    if (info->lastLoginDate.ToDateTime(now).Date() < now.Date())
        info->loginCountByDay = SaturatingAdd(info->loginCountByDay, 1);
    info->lastLogoutDate = info->currentLogoutDate;
    info->currentLoginDate = DateTimeRaw(now);
    isInitialized = true;
    co_return;
}

void LoginInfoRecordUtility::Validate(std::vector<std::string>& problems) {
    if (!idCipher.IsConfigured()) problems.emplace_back("idCipher needs a kye and an iv of 16 characters each.");
}

}  // namespace Velmora
