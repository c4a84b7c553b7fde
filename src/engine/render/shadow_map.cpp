#include "engine/render/shadow_map.h"

#include "engine/render/camera.h"

namespace Velmora {
namespace {

/// Casters count up to this far above and below the ground.
constexpr float heightRange = 32;
constexpr float farthestShadow = 100;

void CompareDepths() { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE); }

}  // namespace

Vec2Int ShadowMap::ResolutionFor(Vec2Int pictureSize) {
    // A tall picture needs the finer map along, or the edges of the trees' shadows show steps. Across, the ground that
    // it sees spans about half the units, and three quarters of the texels keep a texel there no larger on the screen
    // than one along.
    return pictureSize.y > 1300 ? Vec2Int{1536, 2048} : Vec2Int{1024};
}

ShadowMap::StillLayer::StillLayer(Vec2Int resolution) : depths(resolution, GL_DEPTH_COMPONENT16) {
    target.Attach(GL_DEPTH_ATTACHMENT, depths);
}

ShadowMap::ShadowMap(Vec2Int resolution)
    : depths(resolution, GL_DEPTH_COMPONENT16), still(resolution + resolution / 8 * 2) {
    depths.Bind();
    CompareDepths();
    target.Attach(GL_DEPTH_ATTACHMENT, depths);
}

Mat4 ShadowMap::Placement::Matrix() const {
    const Vec2 scale = 2.0f / size;
    return Mat4{Vec4{scale.x, 0, 0, 0}, Vec4{-slant * scale, -1 / heightRange, 0}, Vec4{0, scale.y, 0, 0},
                Vec4{-center * scale, 0, 1}};
}

void ShadowMap::Fit(const Camera& camera, Vec3 toLight) {
    const Vec2 slant = Vec2{toLight.x, toLight.z} / toLight.y;
    const Vec3 eye = camera.Self().Position();
    Rect seen{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
        const Vec3 sight = Normalized(camera.ViewportToWorldPoint({corner, camera.farClip}) - eye);
        for (float height : {lowestReceiver, highestReceiver}) {
            const float reach = (eye.y - height) / std::max(-sight.y, 0.001f);
            const Vec3 point = eye + sight * Clamp(reach, 0.0f, farthestShadow);
            const Vec2 onGround = Vec2{point.x, point.z} - slant * point.y;
            seen = {glm::min(seen.min, onGround), glm::max(seen.max, onGround)};
        }
    }

    // Whole units across and whole texels along, or the edges would crawl as the camera moves.
    const Vec2 size = glm::ceil(seen.Size() + 0.37f);
    const Vec2 texel = size / Vec2{depths.Size()};
    placement = {size, glm::round(seen.Center() / texel) * texel, slant};
    texelSize = std::max(texel.x, texel.y);
    matrix = placement.Matrix();
}

Vec2Int ShadowMap::CornerOnStillLayer() const {
    const Vec2 texel = placement.size / Vec2{depths.Size()};
    return Margin() + Vec2Int{glm::round((placement.center - still.placement->center) / texel)};
}

bool ShadowMap::IsStillLayerInPlace() const {
    if (!still.placement || still.placement->size != placement.size || still.placement->slant != placement.slant)
        return false;
    const Vec2Int corner = CornerOnStillLayer();
    return glm::all(glm::greaterThanEqual(corner, Vec2Int{0})) &&
           glm::all(glm::lessThanEqual(corner + depths.Size(), still.depths.Size()));
}

void ShadowMap::BeginStillLayer() {
    // The same texels as the map's, reaching the margin further on each side.
    Placement around = placement;
    around.size *= Vec2{still.depths.Size()} / Vec2{depths.Size()};
    still.placement = placement;
    still.matrix = around.Matrix();
    still.target.Bind(still.depths.Size());
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BeginDrawing() const {
    target.Bind(depths.Size());
    if (!IsStillLayerInPlace()) {
        glClear(GL_DEPTH_BUFFER_BIT);
        return;
    }
    const Vec2Int from = CornerOnStillLayer(), to = from + depths.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still.target.Id());
    glBlitFramebuffer(from.x, from.y, to.x, to.y, 0, 0, depths.Size().x, depths.Size().y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace Velmora
