// The coin counter and the token counter of the top bar.
#pragma once

#include "base/signal.h"
#include "views/game_canvas.h"

namespace Velmora {

class Animator;
class Button;
class Image;
class Text;

class ACurrencyCanvas : public AGameCanvas {
public:
    static constexpr const char* INCREASE_PREFIX = "<b>+</b>";
    static constexpr int LAYER_MARGIN = 1;
    static constexpr float UPDATE_DURATION = 0.3f;

    /// On the counter's panel, with the states "beat" and "increase".
    Ref<Animator> panelAnimator;
    /// Flying rewards aim at it.
    Ref<Image> icon;
    Ref<Text> countText;
    /// The label of an increase.
    Ref<Text> marginText;

    virtual void ShowUI();
    void HideUI();
    /// With `isLerp` the count runs from the first value to the second.
    void UpdateUI(int initialCount, int newCount, bool playBeat, bool isLerp);
    void PlayAnimationIncrease(int increment);

    void Describe(Fields& fields) override;

private:
    void SetText(int count, bool playBeat);
    Routine LerpText(int initialCount, int newCount, float duration);

    Routine corLerpText;
};

class CoinCanvas final : public ACurrencyCanvas {
public:
    /// The coins show in front of every menu.
    void ShowUI() override;
};

class TokenCanvas final : public ACurrencyCanvas {
public:
    Ref<Button> addButton;
    Signal<void()> OnClickAddButton;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
};

}  // namespace Velmora
