#include "views/world/seen_spin.h"

#include <cmath>
#include <utility>

#include "engine/render/camera.h"
#include "engine/time.h"

namespace Velmora {

bool SeenSpin::Turn(Transform& turned, float degrees) {
    // Whole turns change nothing, and kept small the sum keeps its precision.
    unshownDegrees = std::fmod(unshownDegrees + degrees, 360.0f);
    // Asked where what carries it stands, which is near enough for a look with a margin and has not moved: the
    // turned part's own pose, stale after every turn, is left for the picture to work out.
    const Ref<SceneObject> carrier = turned.Parent();
    if (!Camera::MainSees(carrier ? carrier->Position() : turned.Position(), outOfSightMargin)) return false;
    const Quat turn = AngleAxis(std::exchange(unshownDegrees, 0.0f), Axis::up);
    turned.SetLocalRotation(glm::normalize(turned.LocalRotation() * turn));
    return true;
}

Wait SeenSpin::Spin(Transform& turned, float degreesPerSecond) {
    const float seconds = pausedAt ? static_cast<float>(Time::Elapsed() - *pausedAt) : Time::DeltaTime();
    if (Turn(turned, degreesPerSecond * seconds)) {
        pausedAt.reset();
        return NextFrame();
    }
    pausedAt = Time::Elapsed();
    return WaitSeconds(outOfSightPause);
}

}  // namespace Velmora
