// The quest bar: the current quest with its progress, and the shower of icons when it is cleared.
#pragma once

#include <string>

#include "views/game_canvas.h"

namespace Velmora {

class Animator;
class Image;
class Sprite;
class Text;

class QuestCanvas final : public AGameCanvas {
public:
    struct QuestUIData {
        Ref<Sprite> icon;
        std::string title;
        int currentCount = 0;
        int maxCount = 1;
        /// Seconds; 0 waits one frame.
        float delayShow = 0;
        Ref<Sprite> rewardIcon;

        float Fraction() const { return static_cast<float>(currentCount) / static_cast<float>(maxCount); }
    };

    static constexpr int FLYING_COIN_MAX_COUNT = 15;

    /// Has "boo_show", "tri_completed" and the state "beat".
    Ref<Animator> questPanelAnimator;
    Ref<Image> icon;
    Ref<Text> titleText;
    /// Runs ahead of the number while it counts, drawn as a pale sweep under `countedFill`.
    Ref<Image> fillBar;
    Ref<Text> countText;
    /// Optional: the solid part of the bar, which always shows what the number shows, so the two move together.
    Ref<Image> countedFill;

    int coinPerIcon = 10;
    Ref<SceneObject> coinIconTemplate;
    Ref<Transform> coinInitialPos;
    /// The coin counter unless authored.
    Ref<Transform> coinTargetPos;
    float coinAnimationDuration = 1;
    float coinInitialRadiusPos = 100;

    void ShowUI(const QuestUIData& data);
    void UpdateUI(const QuestUIData& data);
    void ClearUI(const QuestUIData& data);
    void HideUI();
    /// Only for show: the reward itself is paid elsewhere.
    void CreateFlyingRewardIcons(int coin, Ref<Sprite> rewardIcon);

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    void SetHeading(const QuestUIData& data);
    Ref<Transform> ValidateFlyingCoinTargetPos() const;

    Routine corDelayShow;
    Routine corLerpFillBar;
    Routine corLerpCountText;
};

}  // namespace Velmora
