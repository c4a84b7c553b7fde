// The modal card that stands in for a full-screen ad.
#pragma once

#include <string>

#include "base/color.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Button;
class Image;
class Text;

class LocalAdCard final : public Behaviour {
public:
    Ref<Text> titleText;
    Ref<Text> messageText;
    /// Only a rewarded ad shows the bar.
    Ref<SceneObject> rewardBar;
    Ref<Image> rewardFill;
    Ref<Text> rewardText;
    Ref<Button> closeButton;
    Ref<Image> closeImage;
    Ref<Text> closeText;
    /// The button's colours while closing would forfeit the reward, and otherwise.
    Color skipColor, continueColor;

    bool IsOpen() const { return Self().IsActiveSelf(); }
    void Open(const std::string& title, const std::string& message);
    void ShowRewardProgress(float secondsWatched, float secondsNeeded);
    void Close() { Self().SetActive(false); }

    void Describe(Fields& fields) override;

private:
    void ShowCloseButton(bool isForfeiting);
};

}  // namespace Velmora
