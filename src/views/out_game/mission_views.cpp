/*
 * Fills a mission row and keeps its progress, claim button and cover in step. The three setup
 * methods differ in where their numbers come from, but each goes through Fill and then the
 * four-argument UpdateView. That order matters, because UpdateView reads the goalCount that Fill
 * has just stored.
 */
#include "views/out_game/mission_views.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "model/missions/mission_counter.h"

namespace Velmora {

void MissionView::Setup(Ref<AMissionDefinition> definition, const MissionElementSaveData& record,
                        std::function<void()> onClaim) {
    missionDefinition = definition;
    missionImage->sprite = definition->icon;
    missionDescriptionText->text = definition->description;
    Fill(definition->goalCount, definition->rewards, std::move(onClaim));
    UpdateView(record.progressCount, record.isCompleted, record.hasGot, true);
}

void MissionView::Setup(const MissionInstance& instance, std::function<void()> onClaim) {
    const AMissionSaveData& progress = *instance.missionSaveData;
    // The completed flag is passed a second time as hasGot. A finished mission therefore counts as
    // claimed at once: the cover is shown and the button stays disabled.
    Setup(instance.missionDefinition, {progress, progress.isCompleted}, std::move(onClaim));
}

void MissionView::SetupAllComplete(const std::vector<Union<ARewardItemAttribute>>& rewards, const MissionData& missions,
                                   std::function<void()> onClaim) {
    const auto completed =
        static_cast<int>(std::ranges::count(missions.dataList, true, &AMissionSaveData::isCompleted));
    // The goal is the number of missions in the list, so with 3 of 5 completed the row reads "3/5"
    // and can't be claimed yet.
    Fill(static_cast<int>(missions.dataList.size()), rewards, std::move(onClaim));
    UpdateView(completed, completed >= goalCount, missions.hasGotAllMissionCompleteReward, true);
}

void MissionView::Fill(int goal, const std::vector<Union<ARewardItemAttribute>>& rewards,
                       std::function<void()> onClaim) {
    goalCount = goal;
    rewardListView->Setup(rewards);
    // Rows can be set up again, so the earlier listeners go first; otherwise one click would also
    // run the claim of the previous mission.
    claimButton->onClick.Clear();
    if (onClaim) claimButton->onClick.Add(std::move(onClaim));
}

// For a caller that has only numbers: completion follows from progress reaching the goal, and the
// row is treated as not yet claimed.
void MissionView::UpdateView(int progress, int goal) {
    goalCount = goal;
    UpdateView(progress, progress >= goal, false, true);
}

void MissionView::UpdateView(int progress, bool isCompleted, bool isClaimed, bool updatesSlider) {
    // Button state, text colour and animation all follow this one flag, so they can't disagree.
    const bool canClaim = isCompleted && !isClaimed;
    missionProgressText->text = fmt::format("{}/{}", progress, goalCount);
    claimButton->interactable = canClaim;
    claimButtonText->color = canClaim ? Color::White() : Color{0.5f, 0.5f, 0.5f};
    buttonAnimator->Play(canClaim ? "Activate" : "Idle");
    coverImage->Self().SetActive(isClaimed);
    // The divisor is at least 1, so a goal of 0 doesn't divide by zero. Without updatesSlider the
    // bar keeps its value while the text changes.
    if (updatesSlider)
        progressSlider->SetValue(static_cast<float>(progress) / static_cast<float>(std::max(goalCount, 1)));
}

void MissionView::Describe(Fields& fields) {
    fields("missionImage", missionImage)("missionDescriptionText", missionDescriptionText);
    fields("missionProgressText", missionProgressText)("progressSlider", progressSlider)("rewardListView",
                                                                                         rewardListView);
    fields("claimButton", claimButton)("claimButtonText", claimButtonText)("buttonAnimator", buttonAnimator);
    fields("coverImage", coverImage);
}

void CurrentTutorialQuestView::Describe(Fields& fields) {
    fields("descriptionText", descriptionText)("progressText", progressText)("progressSlider", progressSlider);
    fields("animator", animator)("rewardRoot", rewardRoot)("rewardItemView", rewardItemView);
}

}  // namespace Velmora
