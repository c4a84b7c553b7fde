/*
 * Maps points and rectangles between an object's own plane and screen pixels, and tells what a
 * widget's rectangle covers. On a screen canvas the world matrix already gives pixels; on a world
 * canvas the main camera's matrix goes in front of it, and there may be no mapping at all. Objects
 * are flat, so local z is left out and a point is carried as x, y and w, with w as the divisor.
 */
#include "engine/widgets/widget_state.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"

namespace Velmora {

namespace {

std::optional<ScreenMapping> Through(const std::optional<WorldToScreen>& camera, const SceneObject& object) {
    if (!camera) return {};
    const Mat4 matrix = camera->matrix * object.WorldMatrix();
    // The object is judged by its origin alone: with a perspective camera w is the depth there, so
    // one behind the camera or before its near plane gets no mapping.
    if (matrix[3].w < camera->nearClip) return {};
    return ScreenMapping{matrix};
}

}  // namespace

std::optional<WorldToScreen> WorldToScreen::OfMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec2 half = Vec2(Screen::Size()) * 0.5f;
    // Scales by half the screen and moves by the same, so on a width of 800 the range -1 to 1
    // becomes 0 to 800. The move is multiplied by w, and so comes out right after the division.
    return WorldToScreen{Compose({half, 0}, noRotation, {half, 1}) * camera->ViewProjection(), camera->nearClip};
}

std::optional<ScreenMapping> ScreenMapping::Of(const SceneObject& object) {
    const Canvas* canvas = Canvas::Around(object);
    // The outermost canvas decides the space, and an object without any canvas counts as on the
    // screen.
    if (!canvas || canvas->Root().space == CanvasSpace::Screen) return ScreenMapping{object.WorldMatrix()};
    return Through(WorldToScreen::OfMainCamera(), object);
}

std::optional<ScreenMapping> ScreenMapping::Of(const Canvas& canvas, const std::optional<WorldToScreen>& camera) {
    if (canvas.Root().space == CanvasSpace::Screen) return ScreenMapping{canvas.Self().WorldMatrix()};
    return Through(camera, canvas.Self());
}

Vec3 ScreenMapping::Homogeneous(Vec2 local) const {
    const Vec4 point = matrix[0] * local.x + matrix[1] * local.y + matrix[3];
    return {point.x, point.y, point.w};
}

Vec2 ScreenMapping::ToScreen(Vec2 local) const {
    const Vec3 point = Homogeneous(local);
    // The floor keeps a point at or behind the camera from dividing by zero or flipping to the
    // other side.
    return Vec2(point) / std::max(point.z, 1e-4f);
}

Rect ScreenMapping::Bounds(Rect local) const {
    // Most of the interface is upright and flat on the screen, where two corners tell the box and no division is due.
    if (matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].w == 0 && matrix[1].w == 0 && matrix[3].w == 1) {
        const auto place = [this](Vec2 corner) {
            return Vec2(matrix[0]) * corner.x + Vec2(matrix[1]) * corner.y + Vec2(matrix[3]);
        };
        const Vec2 low = place(local.min), high = place(local.max);
        // A negative scale swaps the corners: at -1, the span 10 to 30 maps to -10 and -30, which
        // has to be put in order.
        return {glm::min(low, high), glm::max(low, high)};
    }
    const Vec2 first = ToScreen(local.min);
    Rect bounds{first, first};
    for (Vec2 corner : {Vec2{local.min.x, local.max.y}, local.max, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point = ToScreen(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

std::optional<Vec2> ScreenMapping::ToLocal(Vec2 screen) const {
    const auto column = [this](int index) { return Vec3{matrix[index].x, matrix[index].y, matrix[index].w}; };
    const glm::mat3 plane{column(0), column(1), column(3)};
    // A plane seen edge-on or scaled to nothing cannot be inverted, so no local point exists.
    if (std::abs(glm::determinant(plane)) < 1e-8f) return {};
    const Vec3 local = glm::inverse(plane) * Vec3{screen, 1};
    // The third part is 1 / w here, so a value that is not positive means that the plane is met
    // behind the camera. Written this way round, the test turns away NaN too.
    if (!(local.z > 0)) return {};
    return Vec2(local) / local.z;
}

Rect DrawnBounds::Get() {
    if (!bounds) {
        const Rect local = item.kind.isText ? static_cast<Text*>(item.widget)->TextRect() : item.state.rect;
        bounds = item.state.mapping.Bounds(local);
    }
    return *bounds;
}

bool WidgetState::Contains(Vec2 screenPoint) const {
    if (!clip.Contains(screenPoint)) return false;
    const std::optional<Vec2> local = mapping.ToLocal(screenPoint);
    return local && rect.Contains(*local);
}

bool WidgetState::FillsScreen() const {
    if (isInWorld) return false;
    // A turned rectangle fills less than the box that bounds it.
    const Vec2 origin = mapping.ToScreen(Vec2{0});
    // A step along either local axis must not drift along the other screen axis. Even a quarter
    // turn fails this.
    if (std::abs(mapping.ToScreen({1, 0}).y - origin.y) > 1e-4f ||
        std::abs(mapping.ToScreen({0, 1}).x - origin.x) > 1e-4f)
        return false;
    const Rect shown = Intersection(mapping.Bounds(rect), clip);
    const Vec2 screen{Screen::Size()};
    return shown.min.x <= 0.5f && shown.min.y <= 0.5f && shown.max.x >= screen.x - 0.5f &&
           shown.max.y >= screen.y - 0.5f;
}

}  // namespace Velmora
