/*
 * Passes the given sprites, words, counts and listeners on to the widgets of three small,
 * independent views.
 */
#include "views/spare_views.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

void LabelPanel::SetupUI(Ref<Sprite> sprite, const std::string& words) {
    icon->sprite = sprite;
    text->SetText(words);
}

void LabelPanel::Describe(Fields& fields) { fields("icon", icon)("text", text); }

void StageCompletedCanvas::ShowUI(std::function<void()> onClickedNextStageButton) {
    // An empty callback adds no listener. Others are added under this view as their owner.
    if (onClickedNextStageButton) nextStageButton->onClick.Add(this, std::move(onClickedNextStageButton));
}

void StageCompletedCanvas::Describe(Fields& fields) { fields("nextStageButton", nextStageButton); }

void FreeRewardButton::SetCountText(int count) { countText->SetText(std::to_string(count)); }

// Nothing in this class enables the button again; whoever wants it back sets interactable
// directly.
void FreeRewardButton::DisableButton() { button->interactable = false; }

// The utility isn't listed, since it is handed over at run time through SetUp.
void FreeRewardButton::Describe(Fields& fields) {
    fields("button", button)("countText", countText)("maxCount", maxCount)("rewardImage", rewardImage);
    fields("rewardIcon", rewardIcon)("rewardCountText", rewardCountText);
}

}  // namespace Velmora
