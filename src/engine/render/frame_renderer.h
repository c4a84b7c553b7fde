// Draws one picture of the running engine into a buffer of its own: shadows, the solid world, what is see-through and
// what is faded, and then the canvases. It lives as long as its surface's context.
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

    DrawStats Draw();
    /// These two need a picture to have been drawn.
    Picture Capture() const;
    void CopyToWindow(Vec2Int corner) const;

private:
    /// What the world is drawn into. It is made when the world is first seen, after the loading screen.
    struct WorldTargets {
        explicit WorldTargets(Vec2Int size);

        ShadowMap shadows;
        SceneTarget scene;
    };
    /// All that depends on the picture's size.
    struct Targets {
        explicit Targets(Vec2Int size);

        Vec2Int size;
        Gl::Renderbuffer finishedColor;
        Gl::Framebuffer finished;
        std::optional<WorldTargets> world;
    };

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
