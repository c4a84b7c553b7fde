// Mission and quest views for use outside the game scene. The game's own are the mission menu and the quest bar.
#pragma once

#include "model/missions/mission_definition.h"
#include "views/out_game/reward_views.h"

namespace Velmora {

class Animator;
class Slider;
struct MissionInstance;

struct MissionElementSaveData : AMissionSaveData {
    bool hasGot = false;
};

struct MissionData {
    std::vector<MissionElementSaveData> dataList;
    bool hasGotAllMissionCompleteReward = false;
};

class AMissionView : public Behaviour {
protected:
    AMissionView() = default;
};

/// One mission's row.
class MissionView final : public AMissionView {
public:
    Ref<Image> missionImage, coverImage;
    Ref<Text> missionDescriptionText, missionProgressText, claimButtonText;
    Ref<Slider> progressSlider;
    Ref<RewardListView> rewardListView;
    Ref<Button> claimButton;
    Ref<Animator> buttonAnimator;

    int goalCount = 1;
    Ref<AMissionDefinition> missionDefinition;

    void Setup(Ref<AMissionDefinition> definition, const MissionElementSaveData& record, std::function<void()> onClaim);
    /// A running mission is paid as it completes, so it never offers a claim.
    void Setup(const MissionInstance& instance, std::function<void()> onClaim);
    /// The row for finishing them all, which has no icon and no description.
    void SetupAllComplete(const std::vector<Union<ARewardItemAttribute>>& rewards, const MissionData& missions,
                          std::function<void()> onClaim);
    void UpdateView(int progress, int goal);
    void UpdateView(int progress, bool isCompleted, bool isClaimed, bool updatesSlider);

    void Describe(Fields& fields) override;

private:
    void Fill(int goal, const std::vector<Union<ARewardItemAttribute>>& rewards, std::function<void()> onClaim);
};

class DailyMissionWindow final : public Behaviour {
public:
    std::vector<Ref<MissionView>> missionViews;
    Ref<MissionView> allCompleteMissionView;

    void Describe(Fields& fields) override {
        fields("missionViews", missionViews)("allCompleteMissionView", allCompleteMissionView);
    }
};

class CurrentTutorialQuestView final : public AMissionView {
public:
    Ref<Text> descriptionText, progressText;
    Ref<Slider> progressSlider;
    Ref<Animator> animator;
    Ref<SceneObject> rewardRoot;
    Ref<RewardItemView> rewardItemView;

    void Describe(Fields& fields) override;
};

class TutorialQuestUI final : public Behaviour {
public:
    Ref<SceneObject> root;
    Ref<CurrentTutorialQuestView> currentTutorialQuestView;

    void Describe(Fields& fields) override {
        fields("root", root)("currentTutorialQuestView", currentTutorialQuestView);
    }
};

}  // namespace Velmora
