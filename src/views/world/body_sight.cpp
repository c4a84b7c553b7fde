#include "views/world/body_sight.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sight_lines.h"
#include "engine/widgets/widgets.h"

namespace Velmora {

std::vector<Vec3> BodySight::Points(const SceneObject& body, const Camera& camera, float grow) {
    std::optional<Bounds> box;
    for (const Ref<MeshRenderer>& renderer : body.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled() || !renderer->mesh) continue;
        const Bounds part = renderer->mesh->LocalBounds().Transformed(renderer->Self().WorldMatrix());
        box = box ? Bounds{glm::min(box->min, part.min), glm::max(box->max, part.max)} : part;
    }
    if (!box) return {};
    // Across the view, and as wide as the body is deep or broad, whichever is narrower: a pickaxe held out widens
    // the box but not the body.
    const Vec3 across = Normalized(WithY(camera.Self().Right(), 0));
    const float halfWidth = std::min(box->Size().x, box->Size().z) * 0.5f * 0.6f + grow;
    const float bottom = Lerp(box->min.y, box->max.y, 0.15f), top = Lerp(box->min.y, box->max.y, 0.85f) + grow;
    std::vector<Vec3> points;
    for (int row = 0; row < 4; row++)
        for (float side : {-1.0f, 0.0f, 1.0f})
            points.push_back(WithY(box->Center(), Lerp(bottom, top, row / 3.0f)) + across * (side * halfWidth));
    return points;
}

std::optional<Rect> BodySight::ScreenBox(const SceneObject& body, const Camera& camera) {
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
    return box;
}

float BodySight::SeenShare(const SceneObject& body, const Camera& camera) {
    const std::vector<Vec3> points = Points(body, camera);
    if (points.empty()) return 1;
    const std::vector<bool> hidden = SightLines::Hidden(camera.Self().Position(), points, &body);
    const std::vector<SolidWidget> covers = Widgets::SolidOnScreen();
    const Vec2 screen{Screen::Size()};
    int seen = 0;
    for (size_t index = 0; index < points.size(); index++) {
        const Vec3 place = camera.WorldToScreenPoint(points[index]);
        const Vec2 point{place};
        const bool isOnScreen = place.z > 0 && Rect{Vec2{0}, screen}.Contains(point);
        const bool isCovered =
            std::ranges::any_of(covers, [point](const SolidWidget& cover) { return cover.rect.Contains(point); });
        if (!hidden[index] && isOnScreen && !isCovered) ++seen;
    }
    return static_cast<float>(seen) / points.size();
}

}  // namespace Velmora
