/*
 * Drives a sale's button and panel from a getTimer callback that returns the remaining time as
 * text. Both poll it in a coroutine whose handle goes back into RestartRoutine on the next setup,
 * so one countdown takes the place of another. The button's loop ends by destroying its own
 * object, whereas the panel's loop lasts as long as the panel shows.
 */
#include "views/menus/shop/shop_sale_views.h"

#include "base/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/utility/routine_utility.h"

namespace Velmora {

void ShopSaleButton::SetupUI(Ref<Sprite> icon, std::function<std::string()> getTimer, std::function<void()> onClicked) {
    iconImage->sprite = icon;
    Self().Get<Button>()->onClick.Set(std::move(onClicked));
    corTimer = RoutineUtility::RestartRoutine(this, CountDownIE(std::move(getTimer)), corTimer);
}

Routine ShopSaleButton::CountDownIE(std::function<std::string()> getTimer) {
    // The countdown shows whole seconds at most, and a tenth of one late is not seen; asking each frame cost as much
    // as a system.
    constexpr float readEvery = 0.1f;
    // Without a callback the loop is skipped, so a button set up with an empty function goes
    // straight to its removal below.
    while (getTimer) {
        timerText->text = getTimer();
        if (timerText->text.empty()) break;
        co_await WaitRealSeconds(readEvery);
    }
    Destroy(GetSceneObject());
}

void ShopSaleButton::Describe(Fields& fields) { fields("iconImage", iconImage)("timerText", timerText); }

void ShopSalePanel::OnCreated() {
    for (const Ref<Button>& button : hideButtons) button->onClick.Add(this, &ShopSalePanel::HideUI);
}

void ShopSalePanel::ShowUI(const ShopSaleUIData& data, std::function<std::string()> getTimer,
                           std::function<void()> onCloseButtonClicked) {
    // When Show refuses, the new arguments are dropped: contents, countdown and the earlier close
    // callback all stay.
    if (!panelSwitch.Show()) return;
    OnCloseButtonClicked = std::move(onCloseButtonClicked);
    UpdateUI(data);
    // The loop tests IsShowing before its first pass, so it is started only once Show has
    // succeeded.
    corTimer = RoutineUtility::RestartRoutine(this, CountDownIE(std::move(getTimer)), corTimer);
}

void ShopSalePanel::UpdateUI(const ShopSaleUIData& data) {
    for (const Ref<Text>& title : titleTexts) title->SetText(data.Title);
    // The widgets set the limit, not the data. With two image slots and one sprite, slot 0 is
    // filled and slot 1 is hidden; a third sprite would be ignored.
    for (size_t slot = 0; slot < iconImage.size(); ++slot) {
        iconImage[slot]->Self().SetActive(slot < data.Icon.size());
        if (slot < data.Icon.size()) iconImage[slot]->sprite = data.Icon[slot];
    }
    for (size_t slot = 0; slot < descText.size(); ++slot) {
        descText[slot]->Self().SetActive(slot < data.Desc.size());
        if (slot < data.Desc.size()) descText[slot]->SetText(data.Desc[slot]);
    }
    secondItemSubPanel->SetActive(data.Icon.size() > 1);
}

Routine ShopSalePanel::CountDownIE(std::function<std::string()> getTimer) {
    // An empty text does not end this loop. The panel stays open and goes on writing what the
    // callback returns until it is hidden.
    while (getTimer && panelSwitch.IsShowing()) {
        timerText->SetText(getTimer());
        co_await WaitSeconds(1);
    }
}

void ShopSalePanel::Describe(Fields& fields) {
    fields("titleTexts", titleTexts)("timerText", timerText)("hideButtons", hideButtons)("iconImage", iconImage);
    fields("descText", descText)("secondItemSubPanel", secondItemSubPanel)("wifiXImage", wifiXImage);
}

}  // namespace Velmora
