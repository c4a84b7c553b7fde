// Shows a flat unlit picture in the world: a marking on the ground, a halo, an icon. It lies in its object's xy plane
// and reads correctly when seen along +z, so a rotation of 90 degrees about x lays it on the ground.
#pragma once

#include "engine/render/quad_shape.h"
#include "engine/render/renderer.h"

namespace Velmora {

class Sprite;

class SpriteRenderer final : public Renderer {
public:
    Ref<Sprite> sprite;
    /// Shown when there is no sprite.
    QuadShape shape = QuadShape::Soft;
    Vec2 size{1};
    /// Turns to face the camera.
    bool billboard = false;

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
