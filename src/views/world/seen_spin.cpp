#include "views/world/seen_spin.h"

#include <cmath>
#include <utility>

#include "engine/render/camera.h"

namespace Velmora {

void SeenSpin::Turn(Transform& turned, float degrees) {
    // Whole turns change nothing, and kept small the sum keeps its precision.
    unshownDegrees = std::fmod(unshownDegrees + degrees, 360.0f);
    if (!Camera::MainSees(turned.Position(), outOfSightMargin)) return;
    const Quat turn = AngleAxis(std::exchange(unshownDegrees, 0.0f), Axis::up);
    turned.SetLocalRotation(glm::normalize(turned.LocalRotation() * turn));
}

}  // namespace Velmora
