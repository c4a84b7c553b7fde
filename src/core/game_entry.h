// Brings the application from its first scene to a running game: covers the screen, stops the clock, loads the save,
// sets up each utility and hands over to the presenter controller. After that it saves whenever focus is lost.
// A step that fails is logged and ends start-up there, and nothing is saved from then on.
#pragma once

#include "core/utility_presenter.h"
#include "engine/scene/scenes.h"
#include "save/save_failure_log.h"

namespace Velmora {

class CoreSettings;
class PresenterController;

class GameEntry final : public Behaviour {
public:
    Ref<CoreSettings> coreSettings;
    Ref<PresenterController> presenterController;
    CoreSettingsInstance settingsInstance;
    bool isInitialized = false;

    /// Starts the boot on a new persistent object. Call it once, after the first scene is loaded.
    static Ref<GameEntry> Initialize();

private:
    void OnCreated() override;
    void OnFocusChanged(bool hasFocus) override;

    static Ref<Scene> CreateBlackOutScene();
    Task<> BootAsync(Ref<Scene> startScene, Ref<Scene> cover);
    Task<> SetupSaveData();
    void BuildSettingsInstance();

    SaveFailureLog saveFailures;
};

}  // namespace Velmora
