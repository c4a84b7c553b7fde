// What floats above a stone: its health bar, and the arrow that shows which one will be mined.
#pragma once

#include "base/curve.h"
#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Image;
class RectTransform;

/// Scales in whenever it is switched on, and scales out to end.
class AStoneMarker : public Behaviour {
public:
    static constexpr float SHOW_DURATION = 0.15f;

    /// Further calls do nothing.
    void HideAndDestroyUI();

protected:
    void OnEnabled() override;

private:
    Routine ScaleIE(float from, float to);

    Routine scaling;
    bool isDestroying = false;
};

class HealthBar final : public AStoneMarker {
public:
    static constexpr float FILL_BAR_DELAYED_DURATION = 0.25f;

    Ref<Image> fillBar;
    /// Trails the fill, which shows what a hit took.
    Ref<Image> fillBarDelayed;

    /// Ends the bar when no health is left. Does nothing while it is switched off.
    void UpdateUI(int currentHealth, int maxHealth);

    void Describe(Fields& fields) override;

private:
    Routine AnimateFillBarDelayedIE();

    Routine corAnimateFillBarDelayed;
};

class AssignArrow final : public AStoneMarker {
public:
    Ref<RectTransform> arrow;
    /// The arrow's height over one second.
    Curve curve;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void Update() override;

    float curveTime = 0;
};

}  // namespace Velmora
