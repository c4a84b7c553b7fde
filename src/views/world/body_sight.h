// How much of a character the camera shows. Twelve points are spread over the box around what the body draws, three
// across the view and four up, inset from its corners so that they fall on the body and not beside it. A point shows
// when it falls on the screen, no solid mesh but the body's own lies between it and the camera (a carried stack
// counts), and no widget of a screen canvas is drawn over it. It tests what is drawn, so it holds without a screen.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"

namespace Velmora {

class Camera;
class SceneObject;

namespace BodySight {

/// Empty when the body draws nothing. `grow` widens the spread to each side and raises its top, in world units.
std::vector<Vec3> Points(const SceneObject& body, const Camera& camera, float grow = 0);
/// The box on the screen around the points, raised to take in the helmet, in pixels from the bottom left: where a
/// label or a picture of the interface would lie over him. None when the body draws nothing or any of it is behind
/// the camera.
std::optional<Rect> ScreenBox(const SceneObject& body, const Camera& camera);
/// The share of the points that show, from 0 to 1; 1 when the body draws nothing, as there is nothing to look for.
float SeenShare(const SceneObject& body, const Camera& camera);

}  // namespace BodySight

}  // namespace Velmora
