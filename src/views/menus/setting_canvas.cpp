/*
 * Connects the widgets of the settings panel to signals and feeds stored values back into them.
 * Input travels outward through the signals, while Setup and ShowSettingPanel write values without
 * raising a change, so a restored value is not taken for the player's choice. The panel switch
 * decides whether a show or hide takes effect, and the shown and hidden signals follow its answer.
 */
#include "views/menus/setting_canvas.h"

#include "engine/animation/animator.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "views/menus/toggle_switch.h"

namespace Velmora {

void SettingCanvas::OnCreated() {
    settingButton->onClick.Add(this, [this] {
        OnSettingButtonClicked();
        ShowSettingPanel();
    });
    for (const Ref<Button>& button : closeButtons)
        button->onClick.Add(this, [this] {
            OnSettingPanelCloseButtonClicked();
            HideSettingPanel();
        });

    bgmSlider->onValueChanged.Add(this, [this](float volume) { OnChangeBGMSlider(volume); });
    seSlider->onValueChanged.Add(this, [this](float volume) { OnChangeSESlider(volume); });
    SetupSliderAnimations(bgmSlider);
    SetupSliderAnimations(seSlider);
    // OnChangeSESlider follows the value as it changes, while this signal marks the release. It
    // shares the pointer-up event with the highlight handler added above.
    EventTrigger::Of(seSlider->GetSceneObject()).onPointerUp.Add(this, [this](const auto&) { onFinishSESetting(); });
    vibrationToggle->OnValueChanged.Add(this, [this](bool isOn) { OnChangeVibrationToggle(isOn); });
}

void SettingCanvas::SetupSliderAnimations(Ref<Slider> slider) {
    const auto animator = slider->Self().Get<Animator>();
    EventTrigger& trigger = EventTrigger::Of(slider->GetSceneObject());
    trigger.onPointerDown.Add(this, [animator](const auto&) { animator->SetBool("boo_highlight", true); });
    trigger.onPointerUp.Add(this, [animator](const auto&) { animator->SetBool("boo_highlight", false); });
}

void SettingCanvas::Setup(const std::string& version, float bgmValue, float seValue, bool isValidVibration) {
    versionText->text = version;
    bgmSlider->SetValueWithoutNotify(bgmValue);
    seSlider->SetValueWithoutNotify(seValue);
    vibrationToggle->SetOn(isValidVibration, false);
}

void SettingCanvas::ShowSettingPanel() {
    if (!panelSwitch.Show()) return;
    // The vibration value is asked for again at each opening, while the sliders keep what Setup or
    // the player last gave them.
    vibrationToggle->SetOn(OnGetVibrationToggle(), false);
    OnSettingPanelShowed();
}

void SettingCanvas::HideSettingPanel() {
    // The close buttons raise their own signal whatever happens here, but the hidden signal needs
    // Hide to return true.
    if (panelSwitch.Hide()) OnSettingPanelHidden();
}

void SettingCanvas::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("settingButton", settingButton)("bgmSlider", bgmSlider)("seSlider", seSlider);
    fields("vibrationToggle", vibrationToggle)("closeButtons", closeButtons)("versionText", versionText);
}

}  // namespace Velmora
