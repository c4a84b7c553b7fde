#include "debug/mode/debug_system.h"

#include "base/debug_log_settings_provider.h"
#include "base/log.h"
#include "debug/mode/cryptography.h"
#include "debug/mode/debug_ui.h"
#include "engine/widgets/input_field.h"
#include "model/save/player_save_data.h"
#include "services/web/spread_sheet_utility.h"

namespace Velmora {

void DebugSettings::Describe(Fields& fields) {
    fields("debugUITemplate", debugUITemplate)("debugModeEntryHoldTime", debugModeEntryHoldTime);
}

void DebugAccess::Describe(Fields& fields) {
    fields("DEBUGSYSTEM_LOGINPASS_SHEETID", DEBUGSYSTEM_LOGINPASS_SHEETID)("PRIVATE_KEY", PRIVATE_KEY);
}

void DebugSystem::Describe(Fields& fields) { fields("debugSetting", debugSetting); }

Task<> DebugSystem::SetupAsync(Ref<CoreSettingsInstance> settingsInstance) {
    debugUI = Instantiate(debugSetting->debugUITemplate);
    for (const Ref<AGameDebugger>& panel : debugUI->debuggers) panel->Initialize(settingsInstance);
    MakePersistent(debugUI->GetSceneObject());
    ToggleDebugMenuActivate(false);

    const Ref<DebugModeEntryUI> entry = debugUI->debugModeEntryUI;
    debugUI->debugMenuActivateButton->onClick.Add(this, [this] { ToggleDebugMenuActivate(); });
    debugUI->onChangedPushingTargetButtons.Add(this, &DebugSystem::LoadingDebugEnterUI);
    entry->cancelButton->onClick.Add([entry] { entry->Self().SetActive(false); });
    entry->submitButton->onClick.Add(this, &DebugSystem::TryDebugModeEntry);
    isInitialized = true;
    co_return;
}

void DebugSystem::OnUpdate(float deltaTime) {
    if (!debugUI) return;
    Check_DebugModeStart(deltaTime);
    if (playerInfoSaveData && debugUI->PlayTimeText)
        debugUI->PlayTimeText->text = std::to_string(playerInfoSaveData->playTime);
}

bool DebugSystem::IsDebugMode() const { return debugUI && debugUI->debugMenuActivateButton->Self().IsActiveSelf(); }

void DebugSystem::LoadingDebugEnterUI(bool isAllPushed) {
    if (!isAllPushed) debugMenuActivateButtonPushedTime = 0;
    isAllEnterButtonsPushed = isAllPushed;
}

void DebugSystem::Check_DebugModeStart(float deltaTime) {
    if (!isAllEnterButtonsPushed || IsDebugMode()) return;
    debugMenuActivateButtonPushedTime += deltaTime;
    if (debugMenuActivateButtonPushedTime < debugSetting->debugModeEntryHoldTime) return;
    debugMenuActivateButtonPushedTime = 0;
    debugUI->debugModeEntryUI->Self().SetActive(true);
}

void DebugSystem::TryDebugModeEntry() { CheckPasswordAsync(debugUI->debugModeEntryUI->inputField->text); }

Task<> DebugSystem::CheckPasswordAsync(std::string typed) {
    const Ref<Text> info = debugUI->debugModeEntryUI->infoText;
    const Ref<DebugAccess> access = Assets::Find<DebugAccess>("DebugAccess");
    if (!access || access->DEBUGSYSTEM_LOGINPASS_SHEETID.empty() || access->PRIVATE_KEY.empty()) {
        info->text = "Debug mode is not set up.";
        co_return;
    }

    info->text = "Loading...";
    const std::optional<CSVRows> rows = co_await SpreadSheetUtility::LoadCSVDatasAsync(
        access->DEBUGSYSTEM_LOGINPASS_SHEETID, DEBUGSYSTEM_LOGINPASS_SHEETNAME);
    if (!rows || rows->empty() || rows->front().empty())
        throw TracedError("[DebugSystem] The password sheet gave no rows.");

    const bool isMatch = typed == Cryptography::Decrypt(access->PRIVATE_KEY, rows->front().front());
    info->text = isMatch ? "Complete!" : "Invalid Password.";
    if (isMatch) StartDebugMode();
}

void DebugSystem::StartDebugMode() {
    debugUI->debugMenuActivateButton->Self().SetActive(true);
    for (const Ref<SceneObject>& target : debugUI->debugOpenTargetButtons) target->SetActive(false);
    if (DebugLogSettingsProvider::IsDebugVelmora) Log::Info(LOGCODE_DEBUGMODE_START);
}

void DebugSystem::ToggleDebugMenuActivate() {
    isDebugMenuActive = !isDebugMenuActive;
    ToggleDebugMenuActivate(isDebugMenuActive);
}

void DebugSystem::ToggleDebugMenuActivate(bool isActive) {
    for (const Ref<AGameDebugger>& panel : debugUI->debuggers) panel->Self().SetActive(isActive);
    if (debugUI->PlayTimeRoot) debugUI->PlayTimeRoot->SetActive(isActive);
}

}  // namespace Velmora
