// A turn about the vertical that is shown only while the camera can see it. An item spinning out of sight costs
// nearly nothing, neither its turn nor the work that a moved mesh makes for others, and the turn that it missed is made
// at once as it comes back into view, so that it stands as if it had spun all along.
#pragma once

#include <optional>

#include "base/coroutine.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class SeenSpin {
public:
    /// Out of sight, how long a spin waits before it looks again. Within the margin around the picture, something
    /// that the camera's pan brings in has not reached the picture by then.
    static constexpr float outOfSightPause = 0.1f;

    /// Turns by this much more, now if the camera sees the object, or else once it does. Tells whether it did.
    bool Turn(Transform& turned, float degrees);
    /// Turns for the time since the last wait that it gave, and gives the next: a frame in sight, a pause out of it.
    /// Seen, it looks again only once a pause's length has passed, as dozens of items may lie in the picture and the
    /// look is most of a turn's cost: so one that leaves the picture turns on unseen for at most that long.
    /// For a routine that does nothing else: `while (true) co_await spin.Spin(...)`.
    Wait Spin(Transform& turned, float degreesPerSecond);
    /// Drops the turn not yet shown, for when the object is set straight.
    void Forget() {
        unshownDegrees = 0;
        pausedAt.reset();
        seenAt.reset();
    }

private:
    void ShowTurn(Transform& turned);

    float unshownDegrees = 0;
    /// When the pause began; none in sight.
    std::optional<double> pausedAt;
    /// When a look last found it in sight; none out of it.
    std::optional<double> seenAt;
};

}  // namespace Velmora
