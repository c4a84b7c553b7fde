// The hidden debug mode. Holding the entry targets opens a window that asks for a password, which is checked against
// an enciphered copy in an online sheet. Nothing about it is saved. docs/debug-mode.md says how to set it up.
#pragma once

#include <memory>
#include <string>

#include "core/utility_presenter.h"
#include "engine/assets/asset.h"

namespace Velmora {

class DebugUI;
struct PlayerInfoSaveData;

struct DebugSettings final : Asset {
    Ref<DebugUI> debugUITemplate;
    /// Scaled seconds.
    float debugModeEntryHoldTime = 10;

    void Describe(Fields& fields) override;
};

/// What the password check needs. The game comes without one, and is then locked; a developer adds it to their own
/// content, named after the type.
struct DebugAccess final : Asset {
    std::string DEBUGSYSTEM_LOGINPASS_SHEETID;
    std::string PRIVATE_KEY;

    void Describe(Fields& fields) override;
};

class DebugSystem final : public IUtilityPresenter, public IUpdatable {
public:
    static constexpr const char* DEBUGSYSTEM_LOGINPASS_SHEETNAME = "sheet";
    static constexpr const char* LOGCODE_DEBUGMODE_START = "DEBUGMODE START";

    Ref<DebugSettings> debugSetting;
    /// Null until the set-up.
    Ref<DebugUI> debugUI;

    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;
    void OnUpdate(float deltaTime) override;

    /// The record whose play time is shown.
    void SetPlayerInfoSaveData(std::shared_ptr<PlayerInfoSaveData> record) { playerInfoSaveData = std::move(record); }
    bool IsDebugMode() const;
    void StartDebugMode();
    /// Starts one password check and returns at once.
    void TryDebugModeEntry();
    void ToggleDebugMenuActivate();
    /// Shows or hides the panels, without changing what the menu button does next.
    void ToggleDebugMenuActivate(bool isActive);

    void Describe(Fields& fields) override;

private:
    void LoadingDebugEnterUI(bool isAllPushed);
    void Check_DebugModeStart(float deltaTime);
    Task<> CheckPasswordAsync(std::string typed);

    std::shared_ptr<PlayerInfoSaveData> playerInfoSaveData;
    bool isAllEnterButtonsPushed = false;
    float debugMenuActivateButtonPushedTime = 0;
    bool isDebugMenuActive = false;
};

}  // namespace Velmora
