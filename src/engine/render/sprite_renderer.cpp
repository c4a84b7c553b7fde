/*
 * Submits the sprite as a single unlit quad.
 */
#include "engine/render/sprite_renderer.h"

#include "base/fields.h"
#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"

namespace Velmora {

void SpriteRenderer::Submit(DrawList& list) {
    // Stretches only x and y.
    const Vec3 extent{size, 1};
    // A billboard takes the eye's rotation instead of its own, but keeps its world position and
    // scale.
    const Mat4 matrix = billboard ? Compose(Self().Position(), list.eyeRotation, Self().WorldScale() * extent)
                                  : Self().WorldMatrix() * Compose(Vec3{0}, noRotation, extent);
    list.AddQuad(sprite.Get(), shape, matrix, {.color = color, .blend = blend, .unlit = true, .onTop = onTop});
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite)("shape", shape)("size", size)("billboard", billboard);
}

}  // namespace Velmora
