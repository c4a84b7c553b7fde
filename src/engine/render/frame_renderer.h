// Draws one picture of the running engine: shadows, the solid world, what is see-through and what is faded, and then
// the canvases. A window's picture goes straight into the window's buffer; otherwise it goes into a buffer of the
// renderer's own, from which it can be read. It lives as long as its surface's context.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/picture.h"
#include "engine/render/mesh_batches.h"
#include "engine/render/quad_atlas.h"
#include "engine/render/scene_target.h"
#include "engine/render/shadow_map.h"
#include "engine/render/still_casters.h"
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

    /// The steps in which the world's programs meet their states before the world is first drawn.
    static constexpr int warmUpStepCount = 4;
    /// One more, for what is faded, which the renderer itself leaves for when it first appears.
    static constexpr int fadedStep = warmUpStepCount + 1;
    /// And one for the canvases, which the first picture of all draws.
    static constexpr int interfaceStep = fadedStep + 1;
    static constexpr int precompileStepCount = interfaceStep;
    /// Whether a step of the warm-up may be taken: a window's waits while others compile it, and then finds it
    /// compiled.
    using WarmUpGate = std::function<bool(int step)>;
    void GateWarmUp(WarmUpGate gate) { warmUpGate = std::move(gate); }
    /// Whether the canvases may be drawn: a window's leaves them out of its first pictures while another compiles
    /// them, rather than compile them itself.
    void GateInterface(std::function<bool()> gate) { interfaceGate = std::move(gate); }
    /// For a renderer of its own on another thread, with a context that is not the window's: draws one step of the
    /// warm-up alone, or the canvases' stand-in, as for a picture of `size`, so that the driver compiles it. A
    /// software rasteriser keeps what it compiles on disk, where the window's renderer then finds it.
    void Precompile(int step, Vec2Int size);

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

    /// Where the world is seen from, as its programs take it.
    struct Eye {
        Mat4 viewProjection{1};
        Vec3 toEye = Axis::up;
    };

    void Resize(Vec2Int size);
    DrawStats DrawInto(const Gl::PictureTarget& finished);
    void GatherShadowed(const Camera& camera, const PostProcessProfile& profile);
    void DrawShadows(DrawStats& stats);
    void DrawSolid(const Eye& eye, const PostProcessProfile& profile, DrawStats& stats);
    void DrawSeeThrough(const Eye& eye, const PostProcessProfile& profile, DrawStats& stats);
    void DrawFaded(const Eye& eye, const PostProcessProfile& profile, DrawStats& stats);
    void Use(const Gl::Program& program, const Eye& eye, const PostProcessProfile& profile) const;
    void StartWorld();
    void WarmUp(const Gl::PictureTarget& finished, const PostProcessProfile& profile);
    /// Steps 1 to `step`, or that step alone.
    void DrawWarmUp(int step, bool isAlone, const Gl::PictureTarget& finished, const PostProcessProfile& profile);

    /// The programs that light what stands solid and what is faded, which look at the shadow map.
    struct LitPrograms {
        explicit LitPrograms(bool looksOnce);

        Gl::Program opaque, faded;
    };
    /// For a shadow map that is fine or not. Each pair is made when first needed, as a window has one size at a time.
    const LitPrograms& Lit(bool isMapFine);

    Gl::Program casterProgram, depthProgram, blendedProgram;
    /// For the coarser shadow map, and for the finer.
    std::optional<LitPrograms> litPrograms[2];
    std::optional<Targets> targets;
    /// How many of the steps of `WarmUp` have been taken.
    int warmUpSteps = 0;
    WarmUpGate warmUpGate;
    std::function<bool()> interfaceGate;
    DrawList list;
    MeshBatches batches;
    StillCasters stillCasters;
    /// What the shadow map's still layer holds, when it is to be drawn anew in this picture.
    MeshBatches stillBatches;
    bool drawsStillLayer = false;
    QuadAtlas atlas;
    WidgetRenderer widgets;
};

}  // namespace Velmora
