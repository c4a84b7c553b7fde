// How much of a character the camera shows. Twelve points are spread over the box around what the body draws, three
// across the view and four up, inset from its corners so that they fall on the body and not beside it. A point shows
// when it falls on the screen, no solid mesh but the body's own lies between it and the camera (a carried stack
// counts), and no widget of a screen canvas is drawn over it. It tests what is drawn, so it holds without a screen.
//
// The lines from the points to the camera are followed every other frame, and the fading that keeps the player in sight
// goes by them until the next look. The count of the frames that lose him goes by them too.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/math.h"
#include "base/object.h"

namespace Velmora {

class Camera;
class MeshRenderer;
class SceneObject;

namespace BodySight {

/// What stands on the lines of sight to a body in this frame.
struct Lines {
    /// The body's own points, and after them, when a lead was asked for, as many spread wider by it.
    std::vector<Vec3> points;
    /// Each mesh that would hide some of the points if it were not faded, with a bit for each point that it hides.
    std::vector<std::pair<Ref<MeshRenderer>, uint64_t>> blockers;
    /// How many of the points are the body's own.
    size_t ownCount = 0;
};

/// Empty when the body draws nothing. `grow` widens the spread to each side and raises its top, in world units.
std::vector<Vec3> Points(const SceneObject& body, const Camera& camera, float grow = 0);
/// The lines to the body's points and to those spread wider by `lead`, made at the first call in every other frame,
/// and at once when the camera cuts to another view.
const Lines& LinesTo(const SceneObject& body, const Camera& camera, float lead);
/// The box on the screen around the points, raised to take in the helmet, in pixels from the bottom left: where a
/// label or a picture of the interface would lie over him. None when the body draws nothing or any of it is behind
/// the camera.
std::optional<Rect> ScreenBox(const SceneObject& body, const Camera& camera);
/// The share of the points that show, from 0 to 1; 1 when the body draws nothing, as there is nothing to look for. It
/// takes the lines of this frame's look when the game made one, and otherwise looks for itself.
float SeenShare(const SceneObject& body, const Camera& camera);

}  // namespace BodySight

}  // namespace Velmora
