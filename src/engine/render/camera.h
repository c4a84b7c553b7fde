// A perspective view along its object's +z, filling the screen. Screen points are pixels from the bottom left, and
// viewport points run from 0 to 1. The z of either is the signed depth in world units; what is behind is mirrored.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class Camera final : public Behaviour {
public:
    /// Vertical, in degrees.
    float fieldOfView = 35;
    /// A screen narrower than this, width over height, sees as much across as this shape would, and more above and
    /// below: a portrait game keeps its sides on a taller phone. 0 keeps the field of view on every screen.
    float keepWidthBelowAspect = 0;
    float nearClip = 1;
    float farClip = 200;

    /// The camera that the picture is drawn from: the first that is active and enabled. Null when there is none.
    static Ref<Camera> Main();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// From the world to clip space.
    Mat4 ViewProjection() const;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Half the width and height of what is seen at a depth of 1.
    Vec2 HalfExtent() const;
};

}  // namespace Velmora
