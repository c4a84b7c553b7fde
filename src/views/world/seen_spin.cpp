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
    ShowTurn(turned);
    return true;
}

void SeenSpin::ShowTurn(Transform& turned) {
    const Quat turn = AngleAxis(std::exchange(unshownDegrees, 0.0f), Axis::up);
    turned.SetLocalRotation(glm::normalize(turned.LocalRotation() * turn));
}

Wait SeenSpin::Spin(Transform& turned, float degreesPerSecond) {
    const double now = Time::Elapsed();
    const float seconds = pausedAt ? static_cast<float>(now - *pausedAt) : Time::DeltaTime();
    if (seenAt && now - *seenAt < outOfSightPause) {
        unshownDegrees = std::fmod(unshownDegrees + degreesPerSecond * seconds, 360.0f);
        ShowTurn(turned);
        return NextFrame();
    }
    if (Turn(turned, degreesPerSecond * seconds)) {
        pausedAt.reset();
        seenAt = now;
        return NextFrame();
    }
    pausedAt = now;
    seenAt.reset();
    return WaitSeconds(outOfSightPause);
}

}  // namespace Velmora
