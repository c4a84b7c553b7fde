// A loading screen that is a scene of its own: it loads the game scene beside itself, covers it until it has been set
// up, and then unloads itself. The game does not start in it; start-up has its own canvas, `Core::LoadingCanvas`.
#pragma once

#include <string>

#include "debug/tools/tool_scene_presenter.h"

namespace Velmora {

class Animator;
class Slider;

class LoadingCanvasSceneLoader final : public Behaviour {
public:
    std::string sceneNameToLoad;
    std::string thisSceneName;
    bool loadOnStart = true;
    /// Scaled seconds, for the canvas to fade.
    float delayUnload = 2;
    Signal<void()> OnStartUnloading;

    /// The loading scene stays when the other has no `GameMain`.
    Routine LoadScene(std::string sceneName, std::string sceneNameToUnload);
    Routine UnloadScene(std::string sceneNameToUnload);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

class LoadingCanvas final : public Behaviour {
public:
    Ref<Slider> loadingSlider;
    /// Seconds in which the slider fills, whatever the real progress; at 0 or less it stays empty.
    float fakeLoadingDuration = -1;

    void SetSlider(float value);
    void PlayHide();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnStart() override;
    Routine FakeFillIE();

    Ref<Animator> animator;
};

/// The controller sets up one presenter a scene change, so the loading scene's makes way for the game's once that has
/// arrived. It switches its object off, and needs one of its own.
class LoadingScenePresenter final : public ToolScenePresenter {
public:
    void OnLoaded() override { StartRoutine(HandOverIE()); }

private:
    Routine HandOverIE();
};

}  // namespace Velmora
