/*
 * Lists the start-up settings by name for Fields, and reports the references without which
 * start-up cannot work.
 */
#include "core/core_settings.h"

#include "base/fields.h"

namespace Velmora {

void CoreSettings::Describe(Fields& fields) {
    fields("loadingCanvasTemplate", loadingCanvasTemplate);
    fields("regularySave", regularySave)("regularySaveInterval", regularySaveInterval);
    fields("productionSaveData", productionSaveData);
    fields("useDebugSaveData", useDebugSaveData)("debugSaveData", debugSaveData);
    fields("utilityPresenters", utilityPresenters)("defaultMasterDatas", defaultMasterDatas);
}

void CoreSettings::Validate(std::vector<std::string>& problems) {
    if (!loadingCanvasTemplate) problems.push_back("start-up needs a loading canvas");
    // Only the store that useDebugSaveData selects is checked, so the other one may stay unset.
    if (!GetSaveData()) problems.push_back("the chosen save store is not set");
}

}  // namespace Velmora
