// The prompt that lies on a minecart station, and the bar that fills while the player waits to board.
#pragma once

#include "engine/scene/behaviour.h"
#include "model/display/display_records.h"

namespace Velmora {

class Animator;
class CanvasGroup;
class Image;

class MinecartActionAreaCanvas final : public Behaviour {
public:
    enum class AnimationMode { Sell, Ride, RideBig };

    /// For the station at which the cart does not stand.
    static constexpr float dimmedAlpha = 0.3f;

    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> descPanel;
    Ref<Transform> rideBarCanvasParent;
    Ref<Animator> rideBarAnimator;
    Ref<Image> rideBar;

    /// Turns the prompt toward the track, and its words back so that they stay upright.
    void Face(FaceMode faceMode);
    void PlayAnimation(AnimationMode animationMode);
    void SetAlpha(float alpha);
    void ShowFill();
    void HideFill();
    void SetFill(float fillAmount);

    void Describe(Fields& fields) override;
};

}  // namespace Velmora
