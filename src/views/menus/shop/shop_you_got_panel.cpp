/*
 * Shows the icon and text of something received until the OK button hides them. A second ShowUI in
 * the meantime is dropped, so the first item stays on screen.
 */
#include "views/menus/shop/shop_you_got_panel.h"

#include "base/fields.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

void ShopYouGotPanel::OnCreated() { okButton->onClick.Add(this, &ShopYouGotPanel::ClickOkButton); }

void ShopYouGotPanel::ShowUI(Ref<Sprite> icon, const std::string& desc) {
    if (!panelSwitch.Show()) return;
    iconImage->sprite = icon;
    for (const Ref<Text>& text : descTexts) text->SetText(desc);
}

void ShopYouGotPanel::ClickOkButton() {
    // The start time of 0 plays the clip from its beginning on every press.
    okButton->Self().Get<Animator>()->Play("click", Animator::anyLayer, 0);
    HideUI();
}

void ShopYouGotPanel::Describe(Fields& fields) {
    fields("iconImage", iconImage)("descTexts", descTexts)("okButton", okButton);
}

}  // namespace Velmora
