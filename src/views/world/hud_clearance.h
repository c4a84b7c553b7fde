// Keeps a sign over the world out from under the heads-up display. The bars run across the top of the screen and the
// buttons stand in columns down both sides below them, so a sign that would be drawn there slides just far enough
// down or inward to be read whole. One that would have to go further than `most` from where it was authored stays
// there, and fades out if it has a `CanvasGroup`: half of it would be no use, and further off it would point at
// nothing. A sign that is off the screen stays where it is.
#pragma once

#include "base/math.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class HudClearance final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LateUpdate() override;
    /// In the world, from the authored place; longer than `most` when the sign cannot get clear.
    Vec3 Needed(Vec3 authored) const;

    /// In the units of a screen canvas, counted from the top: the bars end at `top`, and the side columns, `sides`
    /// wide, run from there to `columnsEnd`.
    float top = 430;
    float sides = 170;
    float columnsEnd = 1250;
    float most = 2.5f;

    Vec3 home{0};
    Vec3 shift{0};
};

}  // namespace Velmora
