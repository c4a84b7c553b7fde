// Keeps a floating label of the screen clear of the player's body. Where the label, anywhere on its rise, would lie
// over him on the screen, it stands just above his head instead, and below his feet when the heads-up display leaves
// no room above. Elsewhere it keeps its authored place. It moves only its own rectangle, so a panel around it keeps the
// place that it is given.
#pragma once

#include "base/math.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class ClearOfBody final : public Behaviour {
public:
    /// In the label's units: how far it rises while it shows, and the room that it leaves around the body.
    float rise = 0;
    float margin = 24;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LateUpdate() override;
    /// In the label's units, upward from the authored place.
    float Needed() const;

    Vec2 home{0};
};

}  // namespace Velmora
