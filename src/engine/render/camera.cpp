/*
 * Converts points between the world, the viewport and the screen, and builds the matrix that the
 * picture is drawn with. All of these go through `HalfExtent` and the frame, so a projected point
 * agrees with the drawn one. Enabled cameras list themselves in the `RenderScene`, and the front
 * of that list is the main one.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/fields.h"
#include "engine/input/screen.h"
#include "engine/render/render_scene.h"

namespace Velmora {

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Engine::Get<RenderScene>().cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

Vec2 Camera::HalfExtent() const {
    const Vec2 screen{Screen::Size()};
    const float aspect = screen.x / screen.y;
    // With 0.5625 to keep and a screen of 0.45, the stretch is 1.25: the half width becomes 0.5625
    // tangents again, and the height grows by a quarter.
    const float stretch = aspect < keepWidthBelowAspect ? keepWidthBelowAspect / aspect : 1;
    if (fieldOfView != tangentFor) halfTangent = std::tan((tangentFor = fieldOfView) * degreesToRadians / 2);
    return Vec2{aspect, 1} * (halfTangent * stretch);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // The conjugate undoes the rotation, provided that it is a unit quaternion.
    const Vec3 seen = glm::conjugate(Self().Rotation()) * (world - Self().Position());
    // Keeps a point in the camera's own plane from dividing by zero. The depth returned is the
    // true one.
    const float depth = std::abs(seen.z) < 1e-6f ? 1e-6f : seen.z;
    return {FrameToViewport(Vec2{seen} / (HalfExtent() * depth)), seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Scaling by the depth undoes the division in `WorldToViewportPoint`.
    const Vec3 seen = Vec3{ViewportToFrame(viewport) * HalfExtent(), 1} * viewport.z;
    return Self().Position() + Self().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3{Screen::Size(), 1}; }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3{Screen::Size(), 1}); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent() * nearClip;
    // The screen's edges in the frame's units. A frame over the upper half gives -3 and 1
    // vertically, so the frustum reaches further down.
    const Vec2 low = ViewportToFrame(Vec2{0}) * half, high = ViewportToFrame(Vec2{1}) * half;
    // This one adds the shift of an off-centre frustum where its left-handed form should take it away, so it is handed
    // the edges mirrored.
    return glm::frustumLH_NO(-high.x, -low.x, -high.y, -low.y, nearClip, farClip) *
           glm::inverse(Compose(Self().Position(), Self().Rotation(), Vec3{1}));
}

bool Camera::Sees(Vec3 world, float margin) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    // The depth has to be tested too, as a mirrored point behind the camera can fall within the
    // picture.
    return viewport.z > 0 && viewport.x >= -margin && viewport.x <= 1 + margin && viewport.y >= -margin &&
           viewport.y <= 1 + margin;
}

bool Camera::MainSees(Vec3 world, float margin) {
    const std::vector<Camera*>& cameras = Engine::Get<RenderScene>().cameras;
    return cameras.empty() || cameras.front()->Sees(world, margin);
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView)("keepWidthBelowAspect", keepWidthBelowAspect)("nearClip", nearClip)("farClip",
                                                                                                           farClip);
}

void Camera::Validate(std::vector<std::string>& problems) {
    if (fieldOfView <= 0 || fieldOfView >= 180) problems.emplace_back("fieldOfView must lie between 0 and 180");
    if (keepWidthBelowAspect < 0) problems.emplace_back("keepWidthBelowAspect must not be negative");
    if (nearClip <= 0 || farClip <= nearClip) problems.emplace_back("nearClip must lie between 0 and farClip");
}

// A camera that is switched off and on again goes to the back, and another may become the main
// one.
void Camera::OnEnabled() { Engine::Get<RenderScene>().cameras.push_back(this); }
void Camera::OnDisabled() { std::erase(Engine::Get<RenderScene>().cameras, this); }

}  // namespace Velmora
