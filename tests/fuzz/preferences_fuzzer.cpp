// The preferences file, and the list of notifications that is kept in it.
#include "engine/platform/preferences.h"
#include "fuzz/running_game.h"

namespace Velmora {

// Puts each input in place of the preferences file of one game that lives through all inputs, then
// sends the focus away and back. The seed holds a notification list as JSON inside a JSON string.
std::vector<std::string> Fuzz::Seeds() {
    return {
        R"({"FirstBoot_SaveData":"1","FreeNotificationInfos":"{\"scheduledIdentifiers\":[{\"identifier\":\"a\",)"
        R"(\"idOnWrapper\":\"3\",\"title\":\"t\",\"message\":\"m\",\"scheduledDateTime\":-8584000000000000001}]}"})"};
}

void Fuzz::Check(const std::string& input) {
    RunningGame& running = RunningGame::Instance();
    running.files.Put(dataFolder + "/Preferences.json", input);
    PreferenceStore stored;
    // The list goes into the live preferences by hand, and a missing one becomes empty text.
    Preferences::SetString("FreeNotificationInfos", stored.Find("FreeNotificationInfos").value_or(""));
    stored.Set("Added", "7");
    Require(PreferenceStore().Find("Added") == "7", "a value that was set is read back");
    running.LeaveAndReturn();
}

}  // namespace Velmora
