// Lets the player read through a picture that follows the finger: the joystick, when a drag starts on him, lies over
// him for as long as it lasts, since the camera keeps him where he was. While the picture's rectangle meets his body on
// the screen, its `CanvasGroup` fades to `over`; elsewhere it keeps the alpha that it was authored with. It only
// fades: the picture keeps its place and its size.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class SeeThroughOverBody final : public Behaviour {
public:
    float over = 0.2f;
    /// Seconds to ease halfway to a new alpha. The first frame that it shows takes the right one at once.
    float easing = 0.05f;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void LateUpdate() override;
    float Wanted() const;

    float authored = 1;
    bool isShownAnew = false;
};

}  // namespace Velmora
