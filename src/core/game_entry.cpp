/*
 * Runs start-up as one coroutine, BootAsync, which OnCreated starts with the first scene and the
 * black cover scene. BootAsync finds coreSettings first, because SetupSaveData and
 * BuildSettingsInstance both read it. It fills settingsInstance before handing its address to the
 * utilities and the presenter controller. isInitialized is set last and opens the way for saves on
 * lost focus.
 */
#include "core/game_entry.h"

#include "base/log.h"
#include "base/type_registry.h"
#include "core/core_settings.h"
#include "core/presenter_controller.h"
#include "engine/platform/preferences.h"
#include "engine/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/master_data.h"
#include "save/regulary_saver.h"
#include "save/save_data.h"

namespace Velmora {
namespace {

constexpr const char* firstBootKey = "FirstBoot_SaveData";
constexpr int coverSortingOrder = 32767;

}  // namespace

Ref<GameEntry> GameEntry::Initialize() {
    const Ref<SceneObject> bootObject = SceneObject::Create("PresenterController");
    MakePersistent(bootObject);
    return bootObject->Add<GameEntry>();
}

void GameEntry::OnCreated() {
    // The active scene has to be read before the cover takes its place, because BootAsync later
    // makes it active again.
    const Ref<Scene> startScene = Scenes::Active();
    const Ref<Scene> cover = CreateBlackOutScene();
    Scenes::SetActive(cover);
    Time::SetScale(0);
    BootAsync(startScene, cover);
}

void GameEntry::OnFocusChanged(bool hasFocus) {
    // The flag also guards the pointer: coreSettings is empty until the boot has found it. Without
    // the check, a store that is still loading could be saved.
    if (!hasFocus && isInitialized) coreSettings->GetSaveData()->Save();
}

Ref<Scene> GameEntry::CreateBlackOutScene() {
    const Ref<Scene> scene = Scenes::Create("BlackOutScene");
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    Scenes::MoveToScene(canvas, scene);
    canvas->Add<Canvas>()->sortingOrder = coverSortingOrder;
    const Ref<Image> image = SceneObject::Create("Image", canvas)->Add<Image>();
    image->color = Color::Black();
    image->raycastTarget = true;
    return scene;
}

Task<> GameEntry::BootAsync(Ref<Scene> startScene, Ref<Scene> cover) {
    // The host gets to show the cover before any slow work.
    co_await NextFrame();
    coreSettings = Assets::Find<CoreSettings>("CoreSettings");
    if (!coreSettings) throw TracedError("The content has no \"CoreSettings\"");
    co_await SetupSaveData();

    const Ref<Core::LoadingCanvas> loadingCanvas = Instantiate(coreSettings->loadingCanvasTemplate, GetSceneObject());
    const Ref<Text> progress = loadingCanvas->debugProgressText;
    progress->text = "Scene Loading";
    // The start scene becomes active again before the cover goes, so that the scene being unloaded
    // is not the active one.
    Scenes::SetActive(startScene);
    co_await Scenes::UnloadAsync(cover);

    progress->text = "Initializing CoreSettings";
    // This must come before the loop, which walks the list filled here and passes the finished
    // settings on.
    BuildSettingsInstance();
    for (const Ref<IUtilityPresenter>& utility : settingsInstance.utilityPresenters) {
        progress->text = fmt::format("Initializing utility \"{}\"", Engine::Current().Types().Of(*utility).name);
        // Each utility is awaited before the next begins, so a later one can build on those listed
        // before it.
        co_await utility->SetupAsync(&settingsInstance);
    }

    progress->text = "Initializing Presenter Controller";
    presenterController = Self().Add<PresenterController>();
    presenterController->Init(&settingsInstance, loadingCanvas);
    co_await presenterController->SetupAsync();
    // The clock has stood still since OnCreated and runs again only once the presenter controller
    // is set up. An exception before this point leaves the scale at 0.
    Time::SetScale(1);

    progress->text = "Complete!";
    co_await presenterController->FinishLoadingAsync();
    progress->Self().SetActive(false);
    isInitialized = true;
}

Task<> GameEntry::SetupSaveData() {
    const Ref<SaveData> store = coreSettings->GetSaveData();
    if (!Preferences::HasKey(firstBootKey)) {
        // A preferences file without the mark, damaged or not, is no first launch: an earlier one wrote it, so only
        // the preferences are lost. A missing file looks like a first launch even when it was lost, so the old save
        // is kept aside.
        const bool isFirstLaunch = !Preferences::WereFound();
        if (!isFirstLaunch && !Preferences::WereDamaged())
            Log::Warning("[Preferences] The stored preferences lack the mark of the first launch; the save is kept");
        Preferences::SetInt(firstBootKey, 1);
        // The old save has to be moved before Load runs below, or a first launch would start from
        // it.
        if (isFirstLaunch) store->MoveAside();
    }
    co_await store->Load();
    store->onFailedSave.Add(this, [this](const TracedError& failure) { saveFailures.Failed(failure); });
    store->onSaved.Add(this, [this] { saveFailures.Saved(); });
    if (coreSettings->regularySave) {
        // The saver is added only after the load has finished, so it cannot write the store before
        // its data is there. It shares the store with the saves on lost focus, so the handlers
        // above hear of both.
        const Ref<RegularySaver> saver = Self().Add<RegularySaver>();
        saver->saveData = store;
        saver->interval = coreSettings->regularySaveInterval;
    }
}

void GameEntry::BuildSettingsInstance() {
    // settingsInstance only refers to the utilities, while coreSettings keeps owning them. The
    // list is appended to, so a second call would enter each utility twice.
    for (const Owned<IUtilityPresenter>& utility : coreSettings->utilityPresenters)
        settingsInstance.utilityPresenters.emplace_back(utility.Get());
    settingsInstance.saveData = coreSettings->GetSaveData();
    settingsInstance.masterDataContainer =
        std::make_shared<DefaultMasterDataContainer>(coreSettings->defaultMasterDatas);
}

}  // namespace Velmora
