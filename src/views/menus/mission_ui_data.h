// What the mission menu is given to show, and how it asks for it and reports back.
#pragma once

#include <string>
#include <vector>

#include "base/signal.h"

namespace Velmora {

class Sprite;

/// One mission.
struct MissionUIData {
    std::string id;
    Ref<Sprite> icon;
    std::string title;
    int currentCount = 0;
    int maxCount = 1;
    Ref<Sprite> rewardIcon;
    int rewardCount = 0;
    bool isRewardClaimed = false;
};

/// The reward for completing enough missions of a set.
struct CompletionistUIData {
    /// "Daily" or "Weekly".
    std::string id;
    Ref<Sprite> rewardIcon;
    int rewardCount = 0;
    int maxCount = 1;
    bool isRewardClaimed = false;
};

struct MissionTabData {
    std::vector<MissionUIData> missions;
    CompletionistUIData completionist;
};

/// The time left until a set is renewed.
struct ResetTimeData {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

struct MissionMenuDelegates {
    Signal<void()> OnQuestPanelShowed, OnQuestPanel_CloseButtonClicked;
    Signal<MissionTabData()> GetDailyQuestData, GetWeeklyQuestData;
    Signal<ResetTimeData()> GetResetTimeDaily, GetResetTimeWeekly;
    Signal<void(const MissionUIData&)> OnQuestPanel_GetButtonClicked;
    Signal<void(const CompletionistUIData&)> OnCompletionistPanel_GetButtonClicked;
    /// True when nothing waits to be claimed.
    Signal<bool()> CanHideRedBadge, CanHideDailyTabRedBadge, CanHideWeeklyTabRedBadge, CanHideAchievementRedBadge;
    Signal<void()> OnPlaySE_Click, OnPlaySE_QuestClear, OnPlaySE_AllClear;
};

}  // namespace Velmora
