// The confirmation that opens over the shop when a good has been received.
#pragma once

#include <string>
#include <vector>

#include "views/panel_switch.h"

namespace Velmora {

class Button;
class Image;
class Sprite;
class Text;

class ShopYouGotPanel final : public Behaviour {
public:
    Ref<Image> iconImage;
    std::vector<Ref<Text>> descTexts;
    Ref<Button> okButton;

    /// While it shows, it keeps what it has.
    void ShowUI(Ref<Sprite> icon, const std::string& desc);
    void HideUI() { panelSwitch.Hide(); }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ClickOkButton();

    PanelSwitch panelSwitch{this, 0.33f};
};

}  // namespace Velmora
