// Slides a site's prompt beside the middle of the picture while that is near the site. The player stands there, so the
// prompt goes to his far side from the site: above him when he comes from the north or from aside, and below him when
// he comes from the south, where above him it would hide the site. It keeps clear of the HUD's side buttons too.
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
    /// Above the player, the prompt stands as if its site were at least this far north of him, and at most `aside` to
    /// a side.
    float ahead = 2;
    float aside = 0.6f;
    /// Once the site lies this far north of the player, the prompt stands this far south of him, so that all of it is
    /// below him. 0 keeps it above him from every side.
    float below = 0;
    float northOf = 0.8f;

    /// Both along the world's axes, since a cart is turned to its rails.
    Vec3 home{0};
    Vec3 shift{0};
    /// The side changes only once the player is well past the line, so that it never flickers there.
    bool isBelow = false;
};

}  // namespace Velmora
