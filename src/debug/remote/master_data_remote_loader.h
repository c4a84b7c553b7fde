// Lets a designer replace master data at start-up with what the sheets of an online spreadsheet say, without a new
// build. The core settings do not list this utility; add it there to use it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utility_presenter.h"
#include "engine/scene/behaviour.h"
#include "model/master_data.h"

namespace Velmora {

struct RemoteLoadSettings final : Asset {
    struct LoadDataDefinition {
        std::string sheetName;
        /// The registered name of an `ARemoteLoadMethod`.
        std::string loadMethodName;

        void Describe(Fields& fields);
    };

    std::string spreadSheetID;
    std::vector<LoadDataDefinition> loadDataDefinitions;

    /// Shows the spreadsheet in the system's browser.
    void OpenSpreadSheet() const;
    void Describe(Fields& fields) override;
};

/// It makes a persistent object of its own name, through which it can be inspected.
class RemoteMasterDataContainer final : public Object, public IMasterDataContainer {
public:
    /// The downloaded entries come first, and live as long as the container.
    RemoteMasterDataContainer(std::vector<std::shared_ptr<AMasterData>> downloaded, const IMasterDataContainer& base);

    std::vector<Ref<AMasterData>> AllData() const override { return masterDatas; }

private:
    std::vector<std::shared_ptr<AMasterData>> downloaded;
    std::vector<Ref<AMasterData>> masterDatas;
};

class RemoteMasterDataContainerBehaviour final : public Behaviour {
public:
    Ref<RemoteMasterDataContainer> container;
};

class MasterDataRemoteLoader final : public IUtilityPresenter {
public:
    Ref<RemoteLoadSettings> remoteLoadSettings;

    /// A conversion that throws or gives nothing fails the set-up, and the container of start-up stays.
    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;
    Task<std::shared_ptr<RemoteMasterDataContainer>> RemoteDataLoadAsync(
        std::shared_ptr<IMasterDataContainer> baseContainer);

    void Describe(Fields& fields) override;
};

}  // namespace Velmora
