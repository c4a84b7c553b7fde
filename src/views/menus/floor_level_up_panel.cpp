/*
 * Shows a group's present star and its next one with a card for each reward, and turns the
 * confirming press into one delayed report. ShowUI stores the group, ClickLetsGoButton raises
 * isLevelingUp and starts the effect, and OnLetsGoButtonClicked carries the stored group once the
 * delay is over. While the flag is up HideUI refuses, so the close buttons do nothing.
 */
#include "views/menus/floor_level_up_panel.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/widgets/button.h"
#include "model/utility/animation_event_broadcaster.h"
#include "model/utility/component_utility.h"
#include "model/utility/routine_utility.h"
#include "views/menus/floor_level_star_image.h"

namespace Velmora {
namespace {

// Falls back to defaultValue when there is no animator, no controller or no clip; otherwise only
// the first clip counts.
float GetFirstClipLength(Ref<SceneObject> object, float defaultValue) {
    const auto animator = object->Get<Animator>();
    if (!animator || !animator->controller || animator->controller->Clips().empty()) return defaultValue;
    return animator->controller->Clips().front()->length;
}

}  // namespace

void FloorLevelUpRewardPanel::Describe(Fields& fields) { fields("iconImage", iconImage)("countText", countText); }

void FloorLevelUpRewardPanel::SetupUI(Ref<Sprite> icon, int count) {
    iconImage->sprite = icon;
    countText->SetText(std::to_string(count));
}

void FloorLevelUpPanel::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("closeButtons", closeButtons)("currentLevelImage", currentLevelImage)("nextLevelImage", nextLevelImage);
    fields("leveledUpEffectPanelTemplate", leveledUpEffectPanelTemplate)("rewardPanelParent", rewardPanelParent);
    fields("rewardPanelTemplate", rewardPanelTemplate)("letsGoButton", letsGoButton);
}

void FloorLevelUpPanel::OnCreated() {
    for (const Ref<Button>& button : closeButtons) button->onClick.Add(this, &FloorLevelUpPanel::ClickCloseButton);
    letsGoButton->onClick.Add(this, &FloorLevelUpPanel::ClickLetsGoButton);
}

void FloorLevelUpPanel::ShowUI(const FloorLevelUpUIData& data) {
    if (!panelSwitch.Show()) return;
    floorGroup = data.floorGroup;
    currentLevelImage->SetupUI(data.currentLevelDisplay);
    // At level 0 this pairs the dull, blank star with one numbered 1.
    nextLevelImage->SetupUI(data.currentLevelDisplay + 1);
    ComponentUtility::DestroyImmediateChildren(rewardPanelParent);
    for (const FloorLevelUpRewardData& reward : data.rewards)
        Instantiate(rewardPanelTemplate, rewardPanelParent)->SetupUI(reward.icon, reward.count);
}

void FloorLevelUpPanel::ClickLetsGoButton() {
    // The flag is exchanged only while the panel is showing, so a press on a fading panel leaves
    // it false. The first press gets false back and goes on, a second gets true and stops.
    if (!panelSwitch.IsShowing() || std::exchange(isLevelingUp, true)) return;
    OnPlaySE_Click();
    const Ref<SceneObject> effect = Instantiate(leveledUpEffectPanelTemplate, GetSceneObject());
    if (const auto broadcaster = effect->Get<AnimationEventBroadcaster>()) {
        broadcaster->OnEvent.Add(this, [this](const std::string& name) {
            if (name == EVENT_NAME_SE) OnPlaySE_LevelUp();
        });
    }
    // floorGroup is read when the delay ends. It cannot have changed, as ShowUI returns early
    // while the panel shows and HideUI refuses.
    RoutineUtility::StartDelay(this, GetFirstClipLength(effect, LEVELED_UP_EFFECT_DURATION),
                               [this] { OnLetsGoButtonClicked(floorGroup); });
}

void FloorLevelUpPanel::ClickCloseButton() {
    if (HideUI()) OnPlaySE_Click();
}

}  // namespace Velmora
