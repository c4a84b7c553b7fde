// A button that fades further images and texts, which need not lie below it, to a tint for each of its states. The
// tint multiplies the colours they had when the button was created, and fades in unscaled time.
#pragma once

#include <vector>

#include "engine/widgets/button.h"

namespace Velmora {

class Image;
class Text;

class TransitionFollowButton final : public Button {
public:
    std::vector<Ref<Image>> followImages;
    std::vector<Ref<Text>> followTexts;
    Color normalColor;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    void Describe(Fields& fields) override;
    void OnPointer(EventTriggerType type, const PointerEventData& event) override;

private:
    struct Follower {
        Ref<Widget> widget;
        Color* color;
        Color untinted;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void Update() override;
    Color StateColor() const;
    void SetTint(Color newTint);

    std::vector<Follower> followers;
    Color tint, fadeFrom, fadeTo;
    float fadeTime = 0;
    bool isPressed = false;
    bool isPointerInside = false;
};

}  // namespace Velmora
