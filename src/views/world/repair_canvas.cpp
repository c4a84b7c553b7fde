/*
 * Shows and hides a repair prompt through one gate, `TryShowUI`, which picks the start button, the
 * panel or neither, while the notice of the derived class is switched apart from it. `isShowing`
 * tells whether a show is accepted and drops as soon as a hide is asked for; `isTrulyHidden`
 * follows only when the hide routine has run to its end. A new show stops that routine, so the two
 * can overlap without the old hide closing the new prompt.
 */
#include "views/world/repair_canvas.h"

#include "base/fields.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "model/utility/routine_utility.h"
#include "views/world/repair_panel.h"

namespace Velmora {

void RepairCanvas::Describe(Fields& fields) {
    fields("startRepairButton", startRepairButton)("repairPanel", repairPanel);
    fields("vfxAllClearTemplate", vfxAllClearTemplate);
}

void RepairCanvasBridge::Describe(Fields& fields) {
    RepairCanvas::Describe(fields);
    fields("labelOnlyPanel", labelOnlyPanel);
}

void RepairCanvasMinecart::Describe(Fields& fields) {
    RepairCanvas::Describe(fields);
    fields("cleanUpRailsText", cleanUpRailsText);
}

// The shows and animations below use `animator` unchecked, so this has to run before them.
void RepairCanvas::OnCreated() {
    animator = Self().Get<Animator>();
    startRepairButton->Self().SetActive(false);
    repairPanel->Self().SetActive(false);
    Notice()->SetActive(false);
}

void RepairCanvas::LateUpdate() {
    // Aimed along the line from the camera, the prompt would lean over near the screen's sides.
    if (const Ref<Camera> camera = Camera::Main(); camera && !isTrulyHidden)
        Self().SetRotation(camera->Self().Rotation());
}

bool RepairCanvas::TryShowUI(bool withStartButton, bool withPanel) {
    if (isShowing) return false;
    isShowing = true;
    isTrulyHidden = false;
    Self().SetActive(true);
    // A hide may still be waiting or playing out. Left running, it would deactivate the prompt
    // that is being shown here.
    RoutineUtility::StopRoutineIfExists(corHideUI);
    animator->SetBool("boo_show", true);
    startRepairButton->Self().SetActive(withStartButton);
    repairPanel->Self().SetActive(withPanel);
    return true;
}

void RepairCanvas::ShowUIDisabled() { TryShowUI(false, false); }

void RepairCanvas::ShowNotice() {
    ShowUIDisabled();
    Notice()->SetActive(true);
}

void RepairCanvas::ShowUIPreStart(std::function<void()> onStartRepairButtonClicked) {
    if (TryShowUI(true, false)) {
        // Listeners from an earlier show would otherwise pile up, and one click would start the
        // repair several times. A refused show keeps the old listener.
        startRepairButton->onClick.Clear();
        if (onStartRepairButtonClicked) startRepairButton->onClick.Add(std::move(onStartRepairButtonClicked));
    }
    Notice()->SetActive(false);
}

void RepairCanvas::ShowUIRepairing(const RepairUIData& data, std::function<void()> onRewardButtonClicked,
                                   std::function<void()> onTokenButtonClicked) {
    if (TryShowUI(false, true))
        repairPanel->ShowUIWithCallbacks(data, std::move(onRewardButtonClicked), std::move(onTokenButtonClicked));
    Notice()->SetActive(false);
}

void RepairCanvas::UpdateUI(const RepairUIData& data) {
    if (isShowing) repairPanel->UpdateUI(data);
}

void RepairCanvas::HideUI(float delay) {
    if (!isShowing) return;
    // Cleared before the delay, not after it, so that a show in the same frame is accepted. From
    // here on `UpdateUI` does nothing until the next show.
    isShowing = false;
    corHideUI = RoutineUtility::RestartRoutine(this, HideUIIE(delay), corHideUI);
}

Routine RepairCanvas::HideUIIE(float delay) {
    co_await WaitSeconds(delay);
    animator->SetBool("boo_show", false);
    co_await WaitSeconds(HIDE_ANIMATION_DURATION);
    // Set only after the animation, so that `LateUpdate` keeps the prompt turned to the camera
    // while it plays out.
    isTrulyHidden = true;
    Self().SetActive(false);
}

void RepairCanvas::PlayShowAnimation() { animator->Play("show", 0, 0.0f); }
void RepairCanvas::PlayMinimizedAnimation() { animator->SetBool("boo_repairPanel_minimized", true); }
void RepairCanvas::PlayMaximizedAnimation() { animator->SetBool("boo_repairPanel_minimized", false); }

void RepairCanvas::ForcePlayMinimizedAnimation() {
    // Jumps to the state at once; the parameter is then set as well, so that it agrees with what
    // is playing.
    animator->Play("repairPanel_minimized");
    PlayMinimizedAnimation();
}

void RepairCanvas::PlayTimerDecreaseAnimation() {
    animator->Play("timerDecrease_show");
    animator->Play("beat");
}

// The effect comes at 0.75 seconds, the hide animation starts at 2.8 and the prompt is deactivated
// at about 3.13. As `HideUI` is called right away, the prompt already counts as not showing while
// the check panel plays.
void RepairCanvas::PlayTimerCheckPanelAndHideUI() {
    animator->Play("checkPanel_show");
    RoutineUtility::StartDelay(this, VFX_ALL_CLEAR_DELAY, [this] { SpawnVFXAllClearOnCamera(); });
    HideUI(CHECK_PANEL_ANIMATION_DURATION);
}

void RepairCanvas::SpawnVFXAllClearOnCamera() {
    if (const Ref<Camera> camera = Camera::Main())
        Destroy(Instantiate(vfxAllClearTemplate, camera->GetSceneObject()), CHECK_PANEL_ANIMATION_DURATION);
}

}  // namespace Velmora
