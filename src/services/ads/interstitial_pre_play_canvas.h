// Warns of a forced interstitial: the seconds left, and the coins that it will pay.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Velmora {

class Image;
class Sprite;
class Text;

class InterstitialPrePlayCanvas final : public Behaviour {
public:
    static constexpr const char* COUNTDOWN_TEXT = "{countdown}";
    static constexpr const char* REWARD_TEXT = "{reward}";

    Ref<Text> countdownText;
    Ref<Text> rewardText;
    Ref<Image> rewardIconImage;
    std::string countdownTextTemplate = "Ad Break...{countdown}s";
    std::string rewardTemplate = "+{reward}";

    void UpdateUI(float instPlayRemainTime, Ref<Sprite> rewardIcon, int rewardAmount);

    void Describe(Fields& fields) override;
};

}  // namespace Velmora
