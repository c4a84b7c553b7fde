// Small general views that no shipped scene uses yet. content/ui/spare_views.json has a template of each.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace Velmora {

class AdvertizementUtility;
class Button;
class Image;
class Sprite;
class Text;

/// An icon with a few words beside it.
class LabelPanel final : public Behaviour {
public:
    Ref<Image> icon;
    Ref<Text> text;

    void SetupUI(Ref<Sprite> sprite, const std::string& words);

    void Describe(Fields& fields) override;
};

/// Offers the next stage.
class StageCompletedCanvas final : public Behaviour {
public:
    Ref<Button> nextStageButton;

    /// Each call adds one more listener.
    void ShowUI(std::function<void()> onClickedNextStageButton);

    void Describe(Fields& fields) override;
};

/// A reward for an ad, with the number of claims that are left. Its owner listens to `button`.
class FreeRewardButton final : public Behaviour {
public:
    Ref<Button> button;
    Ref<Text> countText;
    int maxCount = 0;
    Ref<Image> rewardImage;
    Ref<Image> rewardIcon;
    Ref<Text> rewardCountText;
    Ref<AdvertizementUtility> utility;

    void SetUp(Ref<AdvertizementUtility> advertizementUtility) { utility = advertizementUtility; }
    void SetCountText(int count);
    void DisableButton();

    void Describe(Fields& fields) override;
};

}  // namespace Velmora
