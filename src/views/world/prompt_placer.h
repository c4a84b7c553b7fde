// Slides a site's prompt to just above the middle of the picture while that is near the site. The player stands there,
// so from whichever side he comes the prompt hides neither him nor the site, and keeps clear of the HUD's side buttons.
#pragma once

#include "base/math.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class PromptPlacer final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LateUpdate() override;

    /// Farther from the site than this, the prompt stays where it was authored.
    float reach = 3.8f;
    /// The prompt stands as if its site were at least this far north of the player, and at most `aside` to a side.
    float ahead = 2;
    float aside = 0.6f;

    /// Both along the world's axes, since a cart is turned to its rails.
    Vec3 home{0};
    Vec3 shift{0};
};

}  // namespace Velmora
