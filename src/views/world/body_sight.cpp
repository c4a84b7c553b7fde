#include "views/world/body_sight.h"

#include <limits>
#include <optional>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sight_lines.h"
#include "engine/scene/found_below.h"
#include "engine/time.h"
#include "engine/widgets/widgets.h"

namespace Velmora {
namespace {

/// The lines are followed again every other frame. A body walks a tenth of a unit in a frame, far less than the lead
/// that the fading keeps around it, and a fade out takes a few frames anyway, so a look that is a frame old still
/// finds in time what comes into the way; it halves the largest share of a frame's work.
constexpr int64_t framesPerLook = 2;
/// A camera that jumps further than this between frames has cut to another view, which needs a look of its own.
constexpr float cutDistance = 1;

/// The lines of the latest look, and what they were made for.
struct Made {
    int64_t frame = -1;
    Ref<SceneObject> body;
    Ref<Camera> camera;
    Vec3 eye{0};
    float lead = 0;
    BodySight::Lines lines;
};
Made made;

std::optional<Bounds> BoxAround(const SceneObject& body) {
    // Asked by the lines of sight and by the interface that keeps clear of him, in the same frame: they share it while
    // he stands where he stood, as nothing poses his limbs between the late updates of a frame.
    struct Boxed {
        int64_t frame = -1;
        Ref<SceneObject> body;
        Mat4 pose{0};
        std::optional<Bounds> box;
    };
    static Boxed boxed;
    if (boxed.frame == Time::FrameCount() && boxed.body == &body && boxed.pose == body.WorldMatrix()) return boxed.box;
    boxed = {Time::FrameCount(), const_cast<SceneObject*>(&body), body.WorldMatrix(), std::nullopt};
    std::optional<Bounds>& box = boxed.box;
    static FoundBelow<MeshRenderer> bodyMeshes;
    for (const Ref<MeshRenderer>& renderer : bodyMeshes.Of(body)) {
        if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->mesh) continue;
        const Bounds part = renderer->mesh->LocalBounds().Transformed(renderer->Self().WorldMatrix());
        box = box ? Bounds{glm::min(box->min, part.min), glm::max(box->max, part.max)} : part;
    }
    return box;
}

void AddPoints(const Bounds& box, const Camera& camera, float grow, std::vector<Vec3>& points) {
    // Across the view, and as wide as the body is deep or broad, whichever is narrower: a pickaxe held out widens
    // the box but not the body.
    const Vec3 across = Normalized(WithY(camera.Self().Right(), 0));
    const float halfWidth = std::min(box.Size().x, box.Size().z) * 0.5f * 0.6f + grow;
    const float bottom = Lerp(box.min.y, box.max.y, 0.15f), top = Lerp(box.min.y, box.max.y, 0.85f) + grow;
    for (int row = 0; row < 4; row++)
        for (float side : {-1.0f, 0.0f, 1.0f})
            points.push_back(WithY(box.Center(), Lerp(bottom, top, row / 3.0f)) + across * (side * halfWidth));
}

bool IsMadeFor(const SceneObject& body, const Camera& camera) {
    const int64_t age = Time::FrameCount() - made.frame;
    return made.frame >= 0 && age >= 0 && age < framesPerLook && made.body == &body && made.camera == &camera &&
           Distance(made.eye, camera.Self().Position()) < cutDistance;
}

}  // namespace

std::vector<Vec3> BodySight::Points(const SceneObject& body, const Camera& camera, float grow) {
    std::vector<Vec3> points;
    if (const std::optional<Bounds> box = BoxAround(body)) AddPoints(*box, camera, grow, points);
    return points;
}

namespace {

/// Follows the lines to the body's points and to those spread wider by `lead`, into `lines`.
void Look(const SceneObject& body, Vec3 eye, const Camera& camera, float lead, BodySight::Lines& lines) {
    // Emptied rather than made anew, so that the lists of every look take the room of the last.
    lines.points.clear();
    lines.blockers.clear();
    lines.ownCount = 0;
    const std::optional<Bounds> box = BoxAround(body);
    if (!box) return;
    AddPoints(*box, camera, 0, lines.points);
    lines.ownCount = lines.points.size();
    if (lead != 0) AddPoints(*box, camera, lead, lines.points);
    // What is faded already must still count as in the way, or it would come back at once and hide the body again.
    for (const SightLines::Blocker& blocker :
         SightLines::Blockers(eye, lines.points, &body, SightLines::Fading::Ignored))
        lines.blockers.emplace_back(blocker.renderer, blocker.points);
}

}  // namespace

const BodySight::Lines& BodySight::LinesTo(const SceneObject& body, const Camera& camera, float lead) {
    if (IsMadeFor(body, camera) && made.lead == lead) return made.lines;
    made.frame = Time::FrameCount();
    made.body = const_cast<SceneObject*>(&body);
    made.camera = const_cast<Camera*>(&camera);
    made.eye = camera.Self().Position();
    made.lead = lead;
    Look(body, made.eye, camera, lead, made.lines);
    return made.lines;
}

std::optional<Rect> BodySight::ScreenBox(const SceneObject& body, const Camera& camera) {
    // Several parts of the interface keep clear of him each frame: they share one box while neither he nor the
    // camera has moved.
    struct Boxed {
        int64_t frame = -1;
        Ref<SceneObject> body;
        Ref<Camera> camera;
        Mat4 bodyPose{0}, view{0};
        std::optional<Rect> box;
    };
    static Boxed boxed;
    if (boxed.frame == Time::FrameCount() && boxed.body == &body && boxed.camera == &camera &&
        boxed.bodyPose == body.WorldMatrix() && boxed.view == camera.Self().WorldMatrix())
        return boxed.box;
    boxed = {Time::FrameCount(), const_cast<SceneObject*>(&body), const_cast<Camera*>(&camera),
             body.WorldMatrix(), camera.Self().WorldMatrix(),     std::nullopt};

    // Around the body as the sight test spreads its points, raised by this much in the world.
    constexpr float headroom = 0.25f;
    const std::vector<Vec3> points = Points(body, camera, headroom);
    if (points.empty()) return std::nullopt;
    Rect box{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (Vec3 point : points) {
        const Vec3 place = camera.WorldToScreenPoint(point);
        if (place.z <= 0) return std::nullopt;
        box = {glm::min(box.min, Vec2{place}), glm::max(box.max, Vec2{place})};
    }
    return boxed.box = box;
}

float BodySight::SeenShare(const SceneObject& body, const Camera& camera) {
    // The count goes by the game's latest look, as the fading does: between two looks a body moves far less than a
    // point's spacing, and what stands in the way is asked again below, so a look a frame old counts the same frames
    // but for a few at the edges. Only when the game has made none, as when nothing keeps him in sight, does it look
    // for itself, which the game does not see, so that counting changes nothing of the play.
    static Lines ownLook;
    const bool isShared = IsMadeFor(body, camera);
    if (!isShared) Look(body, camera.Self().Position(), camera, 0, ownLook);
    const Lines& lines = isShared ? made.lines : ownLook;
    if (lines.points.empty()) return 1;
    uint64_t hidden = 0;
    for (const auto& [renderer, points] : lines.blockers)
        if (renderer && renderer->IsActiveAndEnabled() && SightLines::IsSolid(*renderer)) hidden |= points;
    const Vec2 screen{Screen::Size()};
    std::vector<Vec2> shown;
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (size_t index = 0; index < lines.ownCount; index++) {
        const Vec3 place = camera.WorldToScreenPoint(lines.points[index]);
        const Vec2 point{place};
        if (((hidden >> index) & 1) || place.z <= 0 || !Rect{Vec2{0}, screen}.Contains(point)) continue;
        shown.push_back(point);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Only what lies over the points' box can cover one of them, which leaves one or two of the screen's rectangles.
    std::vector<Rect> covers;
    if (!shown.empty())
        for (const SolidWidget& cover : Widgets::SolidOnScreen())
            if (cover.rect.min.x <= high.x && cover.rect.max.x > low.x && cover.rect.min.y <= high.y &&
                cover.rect.max.y > low.y)
                covers.push_back(cover.rect);
    const auto seen = std::ranges::count_if(shown, [&](Vec2 point) {
        return std::ranges::none_of(covers, [point](const Rect& cover) { return cover.Contains(point); });
    });
    return static_cast<float>(seen) / lines.ownCount;
}

}  // namespace Velmora
