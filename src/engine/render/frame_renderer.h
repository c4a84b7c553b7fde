// Draws one picture of the running engine: shadows, the solid world, what is see-through and what is faded, and then
// the canvases. A window's picture goes straight into the window's buffer; otherwise it goes into a buffer of the
// renderer's own, from which it can be read. It lives as long as its surface's context.
#pragma once

#include <memory>
#include <optional>

#include "engine/platform/picture.h"
#include "engine/render/mesh_batches.h"
#include "engine/render/quad_atlas.h"
#include "engine/render/scene_target.h"
#include "engine/render/shadow_map.h"
#include "engine/widgets/widget_renderer.h"

namespace Velmora {

class PostProcessProfile;

class FrameRenderer {
public:
    FrameRenderer();

    /// Into the renderer's own buffer.
    DrawStats Draw();
    /// Needs a picture to have been drawn by `Draw`.
    Picture Capture() const;
    /// Into the window's buffer, with its corner at `corner`. What the picture leaves of the window is cleared.
    DrawStats DrawToWindow(Vec2Int corner, Vec2Int windowSize);

private:
    /// What the world is drawn into. It is made when the world is first seen, after the loading screen.
    struct WorldTargets {
        explicit WorldTargets(Vec2Int size);

        ShadowMap shadows;
        SceneTarget scene;
    };
    /// The renderer's own buffer for the finished picture.
    struct OwnPicture {
        explicit OwnPicture(Vec2Int size);

        Gl::Renderbuffer color;
        Gl::Framebuffer framebuffer;
    };
    /// All that depends on the picture's size. Each is made when first needed: a window never needs its own picture.
    struct Targets {
        Vec2Int size;
        std::optional<OwnPicture> own;
        std::optional<WorldTargets> world;
    };

    void Resize(Vec2Int size);
    DrawStats DrawInto(const Gl::PictureTarget& finished);
    void GatherAndDrawShadows(const Camera& camera, const PostProcessProfile& profile, DrawStats& stats);
    void DrawWorld(const Camera& camera, const PostProcessProfile& profile, DrawStats& stats);
    void Use(const Gl::Program& program, const Camera& camera, const PostProcessProfile& profile) const;

    void DrawFaded(const Camera& camera, const PostProcessProfile& profile, DrawStats& stats);

    Gl::Program casterProgram, depthProgram, opaqueProgram, blendedProgram, fadedProgram;
    std::optional<Targets> targets;
    DrawList list;
    MeshBatches batches;
    QuadAtlas atlas;
    WidgetRenderer widgets;
};

}  // namespace Velmora
