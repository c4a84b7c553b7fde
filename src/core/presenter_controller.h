// Presents scenes for the whole run: it sets up each loaded scene's presenter, changes scene behind the loading canvas,
// and ticks the utilities and the scene's updater.
#pragma once

#include <string>
#include <vector>

#include "core/loading_canvas.h"
#include "core/scene_presenter.h"
#include "core/utility_presenter.h"

namespace Velmora {

class PresenterController final : public Behaviour, public IPresenter {
public:
    std::string currentSceneName;
    Ref<AScenePresenter> currentPresenter;

    void Init(Ref<CoreSettingsInstance> coreSettings, Ref<Core::LoadingCanvas> canvas);
    Task<> SetupAsync() override { return SetupScenePresenter(); }
    /// Fades the loading canvas out and lets the scene go.
    Task<> FinishLoadingAsync();
    /// Returns at once. A request made while a change runs is carried out after it.
    void ChangeScene(const BuildScene& scene);
    bool IsChangingScene() const { return isChangingScene; }

private:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroyed() override;

    Task<> SetupScenePresenter();
    Task<> ChangeSceneAsync();

    Ref<CoreSettingsInstance> settings;
    Ref<Core::LoadingCanvas> loadingCanvas;
    Ref<AScenePresenterUpdater> updater;
    std::vector<IUpdatable*> updatablePresenters;
    std::vector<IFixedUpdatable*> fixedUpdatablePresenters;
    std::vector<ILateUpdatable*> lateUpdatablePresenters;
    std::optional<BuildScene> requested;
    bool isChangingScene = false;
};

}  // namespace Velmora
