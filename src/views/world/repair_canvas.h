// The prompt above a broken bridge or minecart. A prompt that is showing refuses to show anything else: to change its
// state call `HideUI(0)` and the new show in the same frame, which cancels the hide before it is seen.
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "model/display/display_records.h"

namespace Velmora {

class Animator;
class Button;
class RepairPanel;

class RepairCanvas : public Behaviour {
public:
    static constexpr float VFX_ALL_CLEAR_DELAY = 0.75f;
    static constexpr float CHECK_PANEL_ANIMATION_DURATION = 2.8f;
    static constexpr float HIDE_ANIMATION_DURATION = 0.33f;

    Ref<Button> startRepairButton;
    Ref<RepairPanel> repairPanel;
    Ref<SceneObject> vfxAllClearTemplate;

    bool IsShowing() const { return isShowing; }

    void ShowUIDisabled();
    void ShowUIPreStart(std::function<void()> onStartRepairButtonClicked);
    void ShowUIRepairing(const RepairUIData& data, std::function<void()> onRewardButtonClicked,
                         std::function<void()> onTokenButtonClicked);
    void ShowUIRepaired(const RepairUIData& data) { ShowUIRepairing(data, {}, {}); }
    void UpdateUI(const RepairUIData& data);
    void HideUI(float delay);

    void PlayShowAnimation();
    void PlayMinimizedAnimation();
    void ForcePlayMinimizedAnimation();
    void PlayMaximizedAnimation();
    void PlayTimerDecreaseAnimation();
    void PlayTimerCheckPanelAndHideUI();

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    /// The words that a kind of prompt shows while it has no buttons.
    virtual Ref<SceneObject> Notice() const = 0;
    void ShowNotice();

private:
    void LateUpdate() override;
    bool TryShowUI(bool withStartButton, bool withPanel);
    Routine HideUIIE(float delay);
    void SpawnVFXAllClearOnCamera();

    Ref<Animator> animator;
    bool isShowing = false;
    bool isTrulyHidden = false;
    Routine corHideUI;
};

class RepairCanvasBridge final : public RepairCanvas {
public:
    Ref<SceneObject> labelOnlyPanel;

    void ShowUILabelOnly() { ShowNotice(); }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> Notice() const override { return labelOnlyPanel; }
};

class RepairCanvasMinecart final : public RepairCanvas {
public:
    Ref<SceneObject> cleanUpRailsText;

    void ShowUIClearUpRailsText() { ShowNotice(); }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> Notice() const override { return cleanUpRailsText; }
};

}  // namespace Velmora
