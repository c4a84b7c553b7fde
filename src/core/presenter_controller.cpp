/*
 * Drives a scene from load to departure. Init stores the settings and sorts the utilities by tick
 * interface, so it has to run first; SetupScenePresenter then prepares the presenter and
 * FinishLoadingAsync releases it. Later changes repeat those two steps in a loop fed by a single
 * pending request. The updater is what links this flow to the ticks: it is null or disabled while
 * a scene is being changed.
 */
#include "core/presenter_controller.h"

#include "base/log.h"
#include "core/scene_injector.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"

namespace Velmora {
namespace {

// Keeps the listed order, which is therefore the tick order. The pointers are borrowed from the
// settings, and a utility listed after Init is not ticked.
template <class Interface>
std::vector<Interface*> Implementing(const std::vector<Ref<IUtilityPresenter>>& utilities) {
    std::vector<Interface*> found;
    for (const Ref<IUtilityPresenter>& utility : utilities)
        if (auto* typed = dynamic_cast<Interface*>(utility.Get())) found.push_back(typed);
    return found;
}

}  // namespace

void PresenterController::Init(Ref<CoreSettingsInstance> coreSettings, Ref<Core::LoadingCanvas> canvas) {
    settings = coreSettings;
    loadingCanvas = canvas;
    updatablePresenters = Implementing<IUpdatable>(settings->utilityPresenters);
    fixedUpdatablePresenters = Implementing<IFixedUpdatable>(settings->utilityPresenters);
    lateUpdatablePresenters = Implementing<ILateUpdatable>(settings->utilityPresenters);
}

Task<> PresenterController::SetupScenePresenter() {
    currentSceneName = Scenes::Active()->Name();
    currentPresenter = Scenes::FindFirst<AScenePresenter>();
    if (!currentPresenter) throw TracedError("The scene \"" + currentSceneName + "\" has no presenter");

    // Injection comes first, so that the companions and the set-up can already use the injected
    // fields.
    SceneInjector(settings).InjectAll(currentPresenter);
    currentPresenter->onChangeScene.Set(this, &PresenterController::ChangeScene);
    updater = currentPresenter->CreateCompanions();
    co_await currentPresenter->SetupAsync();
    if (auto* debuggable = dynamic_cast<IDebuggableScenePresenter*>(currentPresenter.Get()))
        co_await debuggable->DebuggableSetupAsync(&settings->presenterEvents);
    settings->presenterEvents.onInitializedPresenter(currentPresenter);
}

Task<> PresenterController::FinishLoadingAsync() {
    co_await loadingCanvas->FadeOut();
    // Runs before the updater is enabled, so OnLoaded precedes the first Tick.
    currentPresenter->OnLoaded();
    if (updater) updater->enabled = true;
}

void PresenterController::ChangeScene(const BuildScene& scene) {
    // There is one slot, so the latest request wins: if B and then C are asked for while A is
    // being set up, B is never loaded.
    requested = scene;
    if (!isChangingScene) ChangeSceneAsync();
}

Task<> PresenterController::ChangeSceneAsync() {
    isChangingScene = true;
    try {
        while (requested) {
            updater = nullptr;
            co_await loadingCanvas->FadeIn();
            // The request is taken only after the fade-in, so one made during the fade replaces
            // the target. Emptying the slot lets the loop notice a newer request.
            co_await Scenes::LoadAsync(std::exchange(requested, std::nullopt)->sceneName);
            // Raised before the new set-up, so that the new presenter subscribes to the fresh
            // touch model and not to the one about to be dropped.
            settings->presenterEvents.onDisposedPresenter();
            co_await SetupScenePresenter();
            co_await FinishLoadingAsync();
        }
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    isChangingScene = false;
}

void PresenterController::Update() {
    // Utilities go first, so gestures read in this frame reach their subscribers before the
    // scene's updater ticks.
    for (IUpdatable* utility : updatablePresenters) utility->OnUpdate(Time::DeltaTime());
    if (updater && updater->enabled) updater->Tick();
}

void PresenterController::FixedUpdate() {
    for (IFixedUpdatable* utility : fixedUpdatablePresenters) utility->OnFixedUpdate(Time::fixedDeltaTime);
    if (updater && updater->enabled) updater->FixedTick();
}

void PresenterController::LateUpdate() {
    for (ILateUpdatable* utility : lateUpdatablePresenters) utility->OnLateUpdate(Time::DeltaTime());
    if (updater && updater->enabled) updater->LateTick();
}

void PresenterController::OnDestroyed() {
    if (settings) settings->presenterEvents.onDisposedPresenter();
}

}  // namespace Velmora
