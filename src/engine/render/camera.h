// A perspective view along its object's +z, filling the screen. Screen points are pixels from the bottom left, and
// viewport points run from 0 to 1. The z of either is the signed depth in world units; what is behind is mirrored.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

/// How far beyond the picture's edges, in viewport units, what moves only for the eye still moves when its own point is
/// out of the picture: its size and its shadow's reach.
inline constexpr float outOfSightMargin = 0.15f;

class Camera final : public Behaviour {
public:
    /// Vertical, in degrees.
    float fieldOfView = 35;
    /// A screen narrower than this, width over height, sees as much across as this shape would, and more above and
    /// below: a portrait game keeps its sides on a taller phone. 0 keeps the field of view on every screen.
    float keepWidthBelowAspect = 0;
    float nearClip = 1;
    float farClip = 200;
    /// The part of the screen, in viewport units, that shows what the field of view spans. Its centre lies on the line
    /// of sight, and the screen around it shows more of the world at the same scale: so the view can be framed in what
    /// an overlay leaves free, without moving or turning the camera. Not stored.
    Rect frame{{0, 0}, {1, 1}};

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
    /// Whether a point lies in front of the camera and in the picture, or within a margin of it in viewport units.
    bool Sees(Vec3 world, float margin) const;
    /// As the main camera sees it; with no camera, everything counts as seen.
    static bool MainSees(Vec3 world, float margin);

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Half the width and height of what the frame spans at a depth of 1.
    Vec2 HalfExtent() const;
    /// From the frame's units, -1 to 1 across it, to viewport points, and back.
    Vec2 FrameToViewport(Vec2 framed) const { return frame.Center() + framed * frame.Size() * 0.5f; }
    Vec2 ViewportToFrame(Vec2 viewport) const {
        return (viewport - frame.Center()) / (glm::max(frame.Size(), Vec2{1e-3f}) * 0.5f);
    }

    /// The tangent of half the field of view, worked out again only when that changes: points are projected by the
    /// dozen in a frame.
    mutable float tangentFor = -1;
    mutable float halfTangent = 0;
};

}  // namespace Velmora
