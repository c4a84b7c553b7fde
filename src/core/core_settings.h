// What start-up is made of: the loading canvas, the save store, the utilities in their order and the master data.
#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace Velmora {

class AMasterData;
class IUtilityPresenter;
class SaveData;
namespace Core {
class LoadingCanvas;
}

class CoreSettings final : public Asset {
public:
    Ref<Core::LoadingCanvas> loadingCanvasTemplate;
    bool regularySave = false;
    /// Seconds.
    float regularySaveInterval = 5;
    Ref<SaveData> productionSaveData;
    bool useDebugSaveData = false;
    Ref<SaveData> debugSaveData;
    std::vector<Owned<IUtilityPresenter>> utilityPresenters;
    std::vector<Ref<AMasterData>> defaultMasterDatas;

    Ref<SaveData> GetSaveData() const { return useDebugSaveData ? debugSaveData : productionSaveData; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora
