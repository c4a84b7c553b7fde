/*
 * Shows a quest after a delay, glides its bar and number on progress, and on a clear plays the
 * ending and sends icons to a target. The number's text is also data: late in each frame it is
 * parsed to set the solid fill, so its "count/max" form must stay. Kept routine handles let a
 * newer call replace an older glide or a pending show.
 */
#include "views/hud/quest_canvas.h"

#include <charconv>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/utility/lerp_utility.h"
#include "model/utility/routine_utility.h"
#include "views/hud/currency_canvases.h"
#include "views/hud/flying_currency_animator.h"

namespace Velmora {

using RoutineUtility::RestartRoutine;

namespace {
constexpr float updateSeconds = 0.33f;
/// Every clear looks alike, whatever it pays.
constexpr int shownReward = 100;

// Accepts the text only if all of it is a number: "12" gives 12, while "12m" or an empty text
// gives nothing.
std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void QuestCanvas::ShowUI(const QuestUIData& data) {
    // Copies the data, as the lambda runs after this call has returned.
    const auto show = [this, data] {
        SetHeading(data);
        countText->text = fmt::format("{}/{}", data.currentCount, data.maxCount);
        fillBar->fillAmount = data.Fraction();
        questPanelAnimator->SetBool("boo_show", true);
    };
    // The handle is kept so that hiding, or a second show, can cancel the one still waiting.
    corDelayShow = RestartRoutine(this, RoutineUtility::Delay(data.delayShow, show), corDelayShow);
}

void QuestCanvas::UpdateUI(const QuestUIData& data) {
    questPanelAnimator->Play("beat");
    corLerpFillBar =
        RestartRoutine(this, LerpUtility::LerpFillBar(fillBar, data.Fraction(), updateSeconds), corLerpFillBar);
    corLerpCountText = RestartRoutine(
        this, LerpUtility::LerpIntText(countText, data.currentCount, data.maxCount, "/", "", updateSeconds),
        corLerpCountText);
}

void QuestCanvas::ClearUI(const QuestUIData& data) {
    // A head start can clear a quest before it was ever shown.
    SetHeading(data);
    // Starts the last glide before the panel is told to hide; the object itself stays active.
    UpdateUI(data);
    questPanelAnimator->SetTrigger("tri_completed");
    HideUI();
    CreateFlyingRewardIcons(shownReward, data.rewardIcon);
}

void QuestCanvas::HideUI() {
    // Without this a show still waiting would bring the panel back after it was hidden.
    corDelayShow.Stop();
    questPanelAnimator->SetBool("boo_show", false);
}

void QuestCanvas::CreateFlyingRewardIcons(int coin, Ref<Sprite> rewardIcon) {
    // Guards the division below. At 10 coins per icon a reward of 100 gives 10 icons; at 5 it
    // would give 20, capped to 15.
    if (coinPerIcon <= 0) return;
    FlyingCurrencyAnimator::Launch(this, {.iconTemplate = coinIconTemplate,
                                          .sprite = rewardIcon,
                                          .count = std::min(coin / coinPerIcon, FLYING_COIN_MAX_COUNT),
                                          .from = coinInitialPos,
                                          .to = ValidateFlyingCoinTargetPos(),
                                          .radius = coinInitialRadiusPos,
                                          .duration = coinAnimationDuration});
}

void QuestCanvas::SetHeading(const QuestUIData& data) {
    icon->sprite = data.icon;
    titleText->text = data.title;
}

// The count text counts in whole steps and the fill glides, so a step of one would show the old number over a bar
// that has already moved. The solid part of the bar is read off the number instead, after the routines have run.
void QuestCanvas::LateUpdate() {
    // Each early return leaves the solid fill as it was, so a text in another form does not empty
    // the bar.
    if (!countedFill) return;
    const std::string_view text = countText->text;
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return;
    const auto shown = ParseWholeNumber(text.substr(0, slash));
    const auto outOf = ParseWholeNumber(text.substr(slash + 1));
    if (!shown || !outOf || *outOf <= 0) return;
    // For example "7/20" gives 0.35; a count above the maximum is held at 1.
    countedFill->fillAmount = Clamp01(static_cast<float>(*shown) / static_cast<float>(*outOf));
}

// The authored target wins, then the icon of the first coin counter found, then this object, so
// the flight has somewhere to go. The counter is looked up on each call and not stored.
Ref<Transform> QuestCanvas::ValidateFlyingCoinTargetPos() const {
    if (coinTargetPos) return coinTargetPos;
    const auto counter = Scenes::FindFirst<CoinCanvas>();
    return counter ? counter->icon->GetSceneObject() : GetSceneObject();
}

void QuestCanvas::Describe(Fields& fields) {
    fields("questPanelAnimator", questPanelAnimator)("icon", icon)("titleText", titleText)("fillBar", fillBar);
    fields("countText", countText)("countedFill", countedFill)("coinPerIcon", coinPerIcon)("coinIconTemplate",
                                                                                           coinIconTemplate);
    fields("coinInitialPos", coinInitialPos)("coinTargetPos", coinTargetPos);
    fields("coinAnimationDuration", coinAnimationDuration)("coinInitialRadiusPos", coinInitialRadiusPos);
}

}  // namespace Velmora
