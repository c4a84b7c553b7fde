// The part of a repair prompt that shows the time left, and the ad and token buttons that cut it.
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "model/display/display_records.h"

namespace Velmora {

class Button;
class Text;

class RepairPanel final : public Behaviour {
public:
    Ref<Button> rewardButton;
    Ref<Button> tokenButton;
    Ref<Text> tokenPriceText;
    Ref<Text> timerText;

    void UpdateUI(const RepairUIData& data);
    void ShowUIWithCallbacks(const RepairUIData& data, std::function<void()> onClickRewardButton,
                             std::function<void()> onClickTokenButton);
    void ShowUIWithoutCallbacks(const RepairUIData& data) { ShowUIWithCallbacks(data, {}, {}); }

    void Describe(Fields& fields) override;
};

}  // namespace Velmora
