/*
 * Downloads the sheets named in the settings one after another, converts each into master data,
 * and lays the results over the container of start-up. `RemoteDataLoadAsync` gathers the converted
 * entries, and the new container fills the remaining types from the base. `SetupAsync` swaps the
 * container in the settings only once all of that has succeeded.
 */
#include "debug/remote/master_data_remote_loader.h"

#include "base/log.h"
#include "base/sub_class_getter.h"
#include "debug/remote/remote_load_method.h"
#include "engine/engine.h"
#include "engine/platform/browser.h"
#include "services/web/spread_sheet_utility.h"

namespace Velmora {
namespace {

// A method that throws and one that returns null both end in the same error, which names the
// method and the sheet. Without rows the method still runs, as it may build its data from the base
// alone; if it fails then, the error blames the download.
std::shared_ptr<AMasterData> Convert(const RegisteredType& methodType, const std::string& sheetName,
                                     const IMasterDataContainer& base, const std::optional<CSVRows>& rows) {
    std::string cause = "it gave nothing";
    try {
        const std::unique_ptr<Object> method = methodType.Make();
        if (auto data = static_cast<ARemoteLoadMethod&>(*method).Convert(base, rows)) return data;
    } catch (const std::exception& failure) {
        cause = failure.what();
    }
    throw TracedError(fmt::format("[MasterDataRemoteLoader] {} cannot convert the sheet \"{}\": {}", methodType.name,
                                  sheetName, rows ? cause : "the download failed"));
}

}  // namespace

void RemoteLoadSettings::LoadDataDefinition::Describe(Fields& fields) {
    fields("sheetName", sheetName)("loadMethodName", loadMethodName);
}

void RemoteLoadSettings::Describe(Fields& fields) {
    fields("spreadSheetID", spreadSheetID)("loadDataDefinitions", loadDataDefinitions);
}

void RemoteLoadSettings::OpenSpreadSheet() const {
    OpenInBrowser(SpreadSheetUtility::BaseAddress() + "/spreadsheets/d/" + spreadSheetID);
}

RemoteMasterDataContainer::RemoteMasterDataContainer(std::vector<std::shared_ptr<AMasterData>> given,
                                                     const IMasterDataContainer& base)
    : downloaded(std::move(given)) {
    for (const std::shared_ptr<AMasterData>& data : downloaded) masterDatas.emplace_back(data.get());
    // Must be read while `masterDatas` holds only the downloaded entries, since these are the
    // types that the base may no longer supply.
    const std::vector<TypeId> replaced = allImplementedMasterTypes();
    for (const TypeId type : base.allImplementedMasterTypes())
        if (std::ranges::count(replaced, type) == 0) masterDatas.push_back(base.GetData(type));

    const Ref<SceneObject> holder = SceneObject::Create("RemoteMasterDataContainer");
    MakePersistent(holder);
    holder->Add<RemoteMasterDataContainerBehaviour>()->container = this;
}

void MasterDataRemoteLoader::Describe(Fields& fields) { fields("remoteLoadSettings", remoteLoadSettings); }

Task<> MasterDataRemoteLoader::SetupAsync(Ref<CoreSettingsInstance> settingsInstance) {
    const auto container = co_await RemoteDataLoadAsync(settingsInstance->masterDataContainer);
    settingsInstance->masterDataContainer = container;
    isInitialized = true;
}

// The base container is taken by value, so the coroutine keeps it alive across every download.
Task<std::shared_ptr<RemoteMasterDataContainer>> MasterDataRemoteLoader::RemoteDataLoadAsync(
    std::shared_ptr<IMasterDataContainer> baseContainer) {
    const SubClassGetter<ARemoteLoadMethod> methods(Engine::Current().Types());
    std::vector<std::shared_ptr<AMasterData>> downloaded;
    for (const RemoteLoadSettings::LoadDataDefinition& definition : remoteLoadSettings->loadDataDefinitions) {
        const std::optional<CSVRows> rows =
            co_await SpreadSheetUtility::LoadCSVDatasAsync(remoteLoadSettings->spreadSheetID, definition.sheetName);
        const auto method = std::ranges::find(methods.targetTypes, definition.loadMethodName, &RegisteredType::name);
        // A name that matches no registered method, or one that cannot be made, skips the sheet
        // without an error, and the base entry stays in use.
        if (method != methods.targetTypes.end() && (*method)->make)
            downloaded.push_back(Convert(**method, definition.sheetName, *baseContainer, rows));
    }
    co_return std::make_shared<RemoteMasterDataContainer>(std::move(downloaded), *baseContainer);
}

}  // namespace Velmora
