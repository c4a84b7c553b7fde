// The settings button of the top bar and its panel: two volumes, the vibration switch and the game's version.
#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "views/game_canvas.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class Slider;
class Text;
class ToggleSwitch;

class SettingCanvas final : public AGameCanvas {
public:
    Ref<Button> settingButton;
    Ref<Slider> bgmSlider;
    Ref<Slider> seSlider;
    Ref<ToggleSwitch> vibrationToggle;
    std::vector<Ref<Button>> closeButtons;
    Ref<Text> versionText;

    Signal<void()> OnSettingButtonClicked, OnSettingPanelCloseButtonClicked;
    Signal<void()> OnSettingPanelShowed, OnSettingPanelHidden;
    Signal<void(float volume)> OnChangeBGMSlider, OnChangeSESlider;
    /// The finger has let go of the effects slider.
    Signal<void()> onFinishSESetting;
    Signal<void(bool isOn)> OnChangeVibrationToggle;
    Signal<bool()> OnGetVibrationToggle;

    /// Shows the stored values, and raises nothing.
    void Setup(const std::string& version, float bgmValue, float seValue, bool isValidVibration);
    void ShowSettingPanel();
    void HideSettingPanel();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void SetupSliderAnimations(Ref<Slider> slider);

    PanelSwitch panelSwitch{this, 0.33f};
};

}  // namespace Velmora
