// The rows of the mission menu. Each shows progress toward a reward, and a button that claims it once.
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "views/menus/mission_ui_data.h"

namespace Velmora {

class Button;
class Image;
class Text;

class AMissionRow : public Behaviour {
public:
    static constexpr const char* GET = "GET";
    static constexpr const char* CLAIMED = "CLAIMED";

    Ref<Text> countText;
    Ref<Image> fillImage;
    Ref<Image> rewardIconImage;
    Ref<Text> rewardCountText;
    /// Has an animator of its own, and a label below it.
    Ref<Button> getButton;

    void Describe(Fields& fields) override;

protected:
    void SetProgress(int currentCount, int maxCount, bool isRewardClaimed, std::function<void()> onGet);

private:
    void SetGetButton(bool isEnabled, const char* label);
    void ClickGetButton(const std::function<void()>& onGet);
};

class MissionItemPanel final : public AMissionRow {
public:
    Ref<Image> iconImage;
    Ref<Text> titleText;

    void SetupUI(const MissionUIData& data, std::function<void()> onGetButtonClicked);
    void Describe(Fields& fields) override;
};

class MissionCompletionistPanel final : public AMissionRow {
public:
    void SetupUI(const CompletionistUIData& data, int currentCount, std::function<void()> onGetButtonClicked);
};

}  // namespace Velmora
