// The key light's shadows. The map is laid on the ground that the camera sees: a point is carried along the light to
// height 0, and its height is its depth. Level ground so uses every texel and never shadows itself.
#pragma once

#include "engine/render/gl.h"

namespace Velmora {

class Camera;

class ShadowMap {
public:
    /// The heights between which what is seen must lie on the map.
    static constexpr float lowestReceiver = -2, highestReceiver = 3;

    /// Texels along the world's x and z, for a picture of `pictureSize` seen by a camera that looks along z.
    static Vec2Int ResolutionFor(Vec2Int pictureSize);

    explicit ShadowMap(Vec2Int resolution);

    /// `toLight` must point above the horizon.
    void Fit(const Camera& camera, Vec3 toLight);
    /// From the world to the map's clip space.
    const Mat4& Matrix() const { return matrix; }
    /// The longer side of a texel, in world units.
    float TexelSize() const { return texelSize; }
    const Gl::Texture& Depths() const { return depths; }
    /// Clears the map and makes it the target.
    void BeginDrawing() const;

private:
    Gl::Texture depths;
    Gl::Framebuffer target;
    Mat4 matrix{1};
    float texelSize = 0;
};

}  // namespace Velmora
