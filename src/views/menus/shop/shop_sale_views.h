// How a running sale is shown: a small button with a countdown, and the panel that it opens. An empty countdown text
// means that the sale is over.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "views/panel_switch.h"

namespace Velmora {

class Button;
class Image;
class Sprite;
class Text;

class ShopSaleButton final : public Behaviour {
public:
    Ref<Image> iconImage;
    Ref<Text> timerText;

    /// The button removes itself when the sale is over.
    void SetupUI(Ref<Sprite> icon, std::function<std::string()> getTimer, std::function<void()> onClicked);

    void Describe(Fields& fields) override;

private:
    Routine CountDownIE(std::function<std::string()> getTimer);

    Routine corTimer;
};

class ShopSalePanel final : public Behaviour {
public:
    struct ShopSaleUIData {
        /// The unique id of the product on sale.
        std::string ID;
        std::string Title;
        /// At least one; the first is the button's.
        std::vector<Ref<Sprite>> Icon;
        std::vector<std::string> Desc;
    };

    std::vector<Ref<Text>> titleTexts, descText;
    Ref<Text> timerText;
    std::vector<Ref<Button>> hideButtons;
    std::vector<Ref<Image>> iconImage;
    Ref<SceneObject> secondItemSubPanel, wifiXImage;

    /// While it shows, it keeps what it has. The callback runs once the panel has gone.
    void ShowUI(const ShopSaleUIData& data, std::function<std::string()> getTimer,
                std::function<void()> onCloseButtonClicked);
    void HideUI() { panelSwitch.Hide(OnCloseButtonClicked); }
    void CheckConnection(bool isConnected) { wifiXImage->SetActive(!isConnected); }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void UpdateUI(const ShopSaleUIData& data);
    Routine CountDownIE(std::function<std::string()> getTimer);

    PanelSwitch panelSwitch{this, 0.66f};
    std::function<void()> OnCloseButtonClicked;
    Routine corTimer;
};

}  // namespace Velmora
