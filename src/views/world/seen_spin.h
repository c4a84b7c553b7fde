// A turn about the vertical that is shown only while the camera can see it. An item spinning out of sight costs
// nothing, neither its turn nor the work that a moved mesh makes for others, and the turn that it missed is made at
// once as it comes back into view, so that it stands as if it had spun all along.
#pragma once

#include "engine/scene/scene_object.h"

namespace Velmora {

class SeenSpin {
public:
    /// Turns by this much more, now if the camera sees the object, or else once it does.
    void Turn(Transform& turned, float degrees);
    /// Drops the turn not yet shown, for when the object is set straight.
    void Forget() { unshownDegrees = 0; }

private:
    float unshownDegrees = 0;
};

}  // namespace Velmora
