// The key light's shadows. The map is laid on the ground that the camera sees: a point is carried along the light to
// height 0, and its height is its depth. Level ground so uses every texel and never shadows itself.
//
// What stands still is drawn into a still layer, a larger map laid on the same texels around the map, from which the
// map takes its window in each picture before what moves is drawn over it: so a camera that follows the player moves
// the map over the layer for a while before the layer has to be drawn anew.
#pragma once

#include <optional>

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
    /// Whether the map is the finer one of a tall picture, whose texels are about a pixel wide on the screen: there one
    /// filtered look a pixel softens a shadow's edge enough, where the coarser map needs two.
    static bool IsFine(Vec2Int resolution) { return resolution.x > 1024; }
    bool IsFine() const { return IsFine(depths.Size()); }

    /// Whether the still layer, as last drawn, lies under the whole map as it is fitted now, texel on texel.
    bool IsStillLayerInPlace() const;
    /// Clears the still layer, lays it around the map as it is fitted now and makes it the target.
    void BeginStillLayer();
    /// From the world to the still layer's clip space.
    const Mat4& StillMatrix() const { return still.matrix; }
    /// Fills the map with its window of the still layer, or clears it where the layer is not in place, and makes it
    /// the target.
    void BeginDrawing() const;
    /// For when the layer has been drawn with what does not stand in the world.
    void ForgetStillLayer() { still.placement.reset(); }

private:
    /// Where a map lies, as `Fit` works it out.
    struct Placement {
        /// In whole world units.
        Vec2 size{1};
        /// On the ground, in whole texels.
        Vec2 center{0};
        Vec2 slant{0};

        Mat4 Matrix() const;
    };
    /// How many texels the still layer reaches beyond the map on each side.
    Vec2Int Margin() const { return depths.Size() / 8; }
    /// Where the map's corner lies on the still layer, in texels.
    Vec2Int CornerOnStillLayer() const;

    Gl::Texture depths;
    Gl::Framebuffer target;
    Placement placement;
    Mat4 matrix{1};
    float texelSize = 0;

    struct StillLayer {
        explicit StillLayer(Vec2Int resolution);

        Gl::Texture depths;
        Gl::Framebuffer target;
        /// Of the map, when the layer was last drawn.
        std::optional<Placement> placement;
        Mat4 matrix{1};
    };
    StillLayer still;
};

}  // namespace Velmora
