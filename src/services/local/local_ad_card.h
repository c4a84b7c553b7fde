// The modal card that the offline provider shows for a full-screen ad: one of the game's house ads, the countdown of a
// rewarded ad and the button that closes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Button;
class HouseAd;
class Image;
class Text;

class LocalAdCard final : public Behaviour {
public:
    Ref<Text> titleText;
    Ref<Text> messageText;
    /// Behind the title, in the house ad's colour.
    Ref<Image> headerImage;
    /// Holds the house ads' pictures.
    Ref<SceneObject> picture;
    /// Shown in turn, one for each ad.
    std::vector<Ref<HouseAd>> houseAds;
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
    /// Shows the house ad after the one shown last.
    void OpenHouseAd();
    /// Words without a picture.
    void Open(const std::string& title, const std::string& message);
    void ShowRewardProgress(float secondsWatched, float secondsNeeded);
    void Close() { Self().SetActive(false); }

    void Describe(Fields& fields) override;

private:
    void Show(const std::string& title, const std::string& message, Ref<HouseAd> houseAd);
    void ShowCloseButton(bool isForfeiting);

    /// The header's own, for words without a picture. Kept from the first showing, since the card is made unseen.
    std::optional<Color> headerColor;
    size_t adsShown = 0;
};

}  // namespace Velmora
