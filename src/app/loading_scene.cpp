/*
 * Loads a second scene beside the loading scene, makes it active, and unloads the loading scene
 * once the GameMain it finds reports that loading has finished. Meanwhile a slider fills on
 * elapsed time alone. The loader raises OnStartUnloading before its delay, and the canvas, which
 * subscribed in OnCreated, plays its hide animation during that wait. The presenter waits
 * separately for a GameMain before it hands over to the PresenterController.
 */
#include "app/loading_scene.h"

#include "app/game_main.h"
#include "core/presenter_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "engine/widgets/slider.h"

namespace Velmora {

void LoadingCanvasSceneLoader::Describe(Fields& fields) {
    fields("sceneNameToLoad", sceneNameToLoad)("thisSceneName", thisSceneName);
    fields("loadOnStart", loadOnStart)("delayUnload", delayUnload);
}

void LoadingCanvasSceneLoader::OnStart() {
    if (loadOnStart) StartRoutine(LoadScene(sceneNameToLoad, thisSceneName));
}

Routine LoadingCanvasSceneLoader::LoadScene(std::string sceneName, std::string sceneNameToUnload) {
    const Task<Ref<Scene>> load = Scenes::LoadAsync(sceneName, LoadSceneMode::Additive);
    while (!load.IsDone()) co_await NextFrame();
    Scenes::SetActive(load.Result());

    const Ref<GameMain> main = Scenes::FindFirst<GameMain>();
    if (!main) co_return;
    const auto unload = [this, sceneNameToUnload] { StartRoutine(UnloadScene(sceneNameToUnload)); };
    // GameMain may already have finished by now, and a subscription alone would then come too
    // late, so the state is asked first.
    if (main->IsFinishedLoading())
        unload();
    else
        main->OnFinishedLoading.Add(this, unload);
}

Routine LoadingCanvasSceneLoader::UnloadScene(std::string sceneNameToUnload) {
    OnStartUnloading();
    co_await WaitSeconds(delayUnload);
    for (const Ref<Scene>& scene : Scenes::Loaded())
        if (scene->Name() == sceneNameToUnload) Scenes::UnloadAsync(scene);
}

void LoadingCanvas::Describe(Fields& fields) {
    fields("loadingSlider", loadingSlider)("fakeLoadingDuration", fakeLoadingDuration);
}

void LoadingCanvas::OnCreated() {
    animator = Self().Get<Animator>();
    if (const auto loader = Self().Get<LoadingCanvasSceneLoader>())
        loader->OnStartUnloading.Add(this, &LoadingCanvas::PlayHide);
}

void LoadingCanvas::OnStart() {
    SetSlider(0);
    StartRoutine(FakeFillIE());
}

Routine LoadingCanvas::FakeFillIE() {
    // With a duration of 2 and frames of 0.5 seconds the slider gets 0, 0.25, 0.5 and 0.75. A
    // duration of 0 or less never enters the loop, so nothing is divided by zero.
    for (float elapsed = 0; elapsed < fakeLoadingDuration; elapsed += Time::DeltaTime()) {
        SetSlider(elapsed / fakeLoadingDuration);
        co_await NextFrame();
    }
}

void LoadingCanvas::SetSlider(float value) { loadingSlider->SetValue(value); }

void LoadingCanvas::PlayHide() { animator->Play("hide"); }

Routine LoadingScenePresenter::HandOverIE() {
    while (!Scenes::FindFirst<GameMain>()) co_await NextFrame();
    // Start-up may have made the loading scene active again, and what the game spawns must not end with it.
    Scenes::SetActive(Scenes::FindFirst<GameMain>()->Self().GetScene());
    // The object goes off before SetupAsync is called, so that this presenter has made way by the
    // time the controller sets one up.
    Self().SetActive(false);
    Scenes::FindFirst<PresenterController>()->SetupAsync();
}

}  // namespace Velmora
