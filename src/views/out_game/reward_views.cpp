/*
 * Fills reward views from a mission's reward list or from pairs of item model and amount.
 * RewardListView shows its rewards at once, while ItemGetWindow fills its views switched off and
 * lets the RevealIE routine switch them on in turn.
 */
#include "views/out_game/reward_views.h"

#include "base/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/missions/reward_item_attribute.h"
#include "model/out_game/item_models.h"
#include "model/utility/routine_utility.h"

namespace Velmora {

void RewardItemView::Setup(Ref<Sprite> icon, int amount) {
    contentImage->sprite = icon;
    getAmountText->text = std::to_string(amount);
}

void RewardItemView::Setup(Ref<AItemModel> model, int amount) {
    aItemModel = model;
    Setup(model->sprite, amount);
}

void RewardListView::Setup(const std::vector<Union<ARewardItemAttribute>>& rewards) {
    for (size_t index = 0; index < rewardItemViews.size(); ++index) {
        // A null reward switches off the view at its own index, and later rewards don't move up to
        // close the gap. Rewards beyond the last view are left out.
        const bool isUsed = index < rewards.size() && rewards[index];
        rewardItemViews[index]->Self().SetActive(isUsed);
        if (isUsed) rewardItemViews[index]->Setup(rewards[index]->GetSprite(nullptr), rewards[index]->getAmount);
    }
}

void ItemGetWindow::Setup(const std::vector<std::pair<Ref<AItemModel>, int>>& rewards,
                          std::function<void()> onWindowClosed) {
    const auto& views = contentRoot.rewardItemViews->rewardItemViews;
    if (rewards.size() > views.size()) Log::Warning("[ItemGetWindow] 表示可能なアイテム数を超えています");

    // With 6 rewards and 4 views, the first 4 are shown and the warning above is logged.
    const size_t count = std::min(rewards.size(), views.size());
    for (const auto& view : views) view->Self().SetActive(false);
    for (size_t index = 0; index < count; ++index) views[index]->Setup(rewards[index].first, rewards[index].second);
    // The views are filled before the reveal starts, so none can appear with the contents of an
    // earlier use.
    reveal = RoutineUtility::RestartRoutine(this, RevealIE(count), reveal);

    // The window is kept between uses, and the last caller must not hear of this one.
    footerRoot.button->onClick.Remove(okHandler);
    if (onWindowClosed) okHandler = footerRoot.button->onClick.Add(std::move(onWindowClosed));
}

Routine ItemGetWindow::RevealIE(size_t count) {
    co_await WaitSeconds(ANIMATIONSTARTDELAY);
    for (size_t index = 0; index < count; ++index) {
        contentRoot.rewardItemViews->rewardItemViews[index]->Self().SetActive(true);
        // Four rewards appear 0.125 seconds apart. With none the loop is skipped, so the division
        // never sees a count of 0.
        co_await WaitSeconds(ANIMATIONTIME / static_cast<float>(count));
    }
}

}  // namespace Velmora
