#include "engine/render/frame_renderer.h"

#include "base/log.h"
#include "base/prefetch.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/world_shaders.h"

namespace Velmora {
namespace {

/// How many renderers ahead a renderer, and then its object, is asked for.
constexpr size_t rendererAhead = 8, objectAhead = 4;

Gl::Program WorldProgram(const std::string& variant) {
    return {variant + WorldShaders::placement + WorldShaders::vertex, variant + WorldShaders::fragment};
}

Vec3 ToKeyLight(const PostProcessProfile& profile) {
    return Euler({Clamp(profile.keyAngles.x, 15.0f, 90.0f), profile.keyAngles.y, 0}) * -Axis::forward;
}

/// Scaled down besides, to the share that the world's buffers keep.
Mat4 Grading(const PostProcessProfile& profile) {
    const Vec3 luminance{0.299f, 0.587f, 0.114f};
    const glm::mat3 grey = glm::outerProduct(Vec3{1}, luminance);
    return Compose(Vec3{0}, noRotation, Rgb(profile.tint) * SceneTarget::keptShare) *
           Mat4{LerpUnclamped(grey, glm::mat3{1}, profile.saturation)};
}

Vec4 Vignette(const PostProcessProfile& profile) { return {Rgb(profile.vignetteColor), profile.vignette}; }

}  // namespace

FrameRenderer::WorldTargets::WorldTargets(Vec2Int size) : shadows(ShadowMap::ResolutionFor(size)), scene(size) {}

FrameRenderer::OwnPicture::OwnPicture(Vec2Int size) : color(size, GL_RGBA8) {
    framebuffer.Attach(GL_COLOR_ATTACHMENT0, color);
}

FrameRenderer::FrameRenderer()
    : casterProgram(std::string{WorldShaders::placement} + WorldShaders::casterVertex, WorldShaders::casterFragment),
      depthProgram(std::string{WorldShaders::placement} + WorldShaders::depthVertex, WorldShaders::casterFragment),
      blendedProgram(WorldProgram("#define BLENDED\n")) {}

FrameRenderer::LitPrograms::LitPrograms(bool looksOnce)
    : opaque(WorldProgram(looksOnce ? "#define LOOKS_ONCE\n" : "")),
      faded(WorldProgram(looksOnce ? "#define LOOKS_ONCE\n#define FADED\n" : "#define FADED\n")) {}

const FrameRenderer::LitPrograms& FrameRenderer::Lit(bool isMapFine) {
    std::optional<LitPrograms>& programs = litPrograms[isMapFine];
    if (!programs) programs.emplace(isMapFine);
    return *programs;
}

void FrameRenderer::Resize(Vec2Int size) {
    if (targets && targets->size == size) return;
    targets.emplace();
    targets->size = size;
    // Made while the loading screen shows, rather than when the world is first drawn.
    Lit(ShadowMap::IsFine(ShadowMap::ResolutionFor(size)));
}

DrawStats FrameRenderer::Draw() {
    Resize(Screen::Size());
    if (!targets->own) targets->own.emplace(targets->size);
    return DrawInto(targets->own->framebuffer.Whole(targets->size));
}

DrawStats FrameRenderer::DrawToWindow(Vec2Int corner, Vec2Int windowSize) {
    Resize(Screen::Size());
    if (corner != Vec2Int{0} || windowSize != targets->size) {
        const Color border = PostProcessProfile{}.background;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(border.r, border.g, border.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return DrawInto({.framebuffer = 0, .corner = corner, .size = targets->size});
}

DrawStats FrameRenderer::DrawInto(const Gl::PictureTarget& finished) {
    const Vec2Int size = targets->size;
    const PostProcessProfile& profile = Engine::Get<RenderScene>().Profile();
    const Ref<Camera> camera = Camera::Main();
    DrawStats stats;
    // While a loading screen covers everything, as it does through most of the launch, the world is not drawn.
    widgets.Prepare();
    const bool isWorldShown = camera && !widgets.CoversScreen();

    glDepthMask(GL_TRUE);
    if (isWorldShown) {
        if (!targets->world) targets->world.emplace(size);
        GatherShadowed(*camera, profile);
        DrawShadows(stats);
        targets->world->scene.Bind();
    } else {
        finished.Bind();
    }
    // The window's buffer may be larger than the picture, and its border is not the picture's to clear.
    const Vec2Int cleared = isWorldShown ? Vec2Int{0} : finished.corner;
    glScissor(cleared.x, cleared.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    // The world's picture keeps in its alpha how much of each pixel the world covers, for the vignette.
    const Vec3 background = Rgb(profile.background) * (isWorldShown ? SceneTarget::keptShare : 1);
    glClearColor(background.r, background.g, background.b, isWorldShown ? 0 : 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    if (isWorldShown) {
        const Eye eye{camera->ViewProjection(), -camera->Self().Forward()};
        DrawSolid(eye, profile, stats);
        // As in the solid world's draws: its threads fill it in while this one works through what is see-through.
        glFlush();
        DrawSeeThrough(eye, profile, stats);
        targets->world->scene.Resolve(finished, Vignette(profile), stats);
    }
    const bool isInterfaceDrawn = !interfaceGate || interfaceGate();
    const WidgetRenderer::Stats canvases = isInterfaceDrawn ? widgets.Draw() : WidgetRenderer::Stats{};
    if (!isWorldShown) WarmUp(finished, profile);
    return {stats.calls + canvases.drawCalls, stats.triangles + canvases.triangles};
}

void FrameRenderer::WarmUp(const Gl::PictureTarget& finished, const PostProcessProfile& profile) {
    if (warmUpSteps == warmUpStepCount || (warmUpGate && !warmUpGate(warmUpSteps + 1))) return;
    // The loading screen's picture is drawn by the rasteriser's own threads meanwhile.
    glFlush();
    DrawWarmUp(++warmUpSteps, false, finished, profile);
}

void FrameRenderer::Precompile(int step, Vec2Int size) {
    Resize(size);
    if (step == interfaceStep) {
        Gl::PictureTarget{.framebuffer = 0, .corner = Vec2Int{0}, .size = size}.Bind();
        widgets.Precompile(size);
        glFinish();
        return;
    }
    DrawWarmUp(step, true, {.framebuffer = 0, .corner = Vec2Int{0}, .size = size}, PostProcessProfile{});
    glFinish();
}

void FrameRenderer::DrawWarmUp(int step, bool isAlone, const Gl::PictureTarget& finished,
                               const PostProcessProfile& profile) {
    // A software rasteriser compiles each program anew for each state in which it first draws, which takes it a tenth
    // of a second or so on a first launch. So each draw of the world's first picture is made before it with a small
    // stand-in that no pixel of the picture shows, and in the state that the draws before it leave. What is faded, a
    // step of its own, only others draw ahead.
    const bool isFadedStep = step == fadedStep;
    const auto draws = [&](int which) {
        return which == step || (!isAlone && which < step) || (isFadedStep && which == 3);
    };
    if (!targets->world) targets->world.emplace(targets->size);
    batches.BuildStandIns(isFadedStep);
    DrawStats unseen;
    if (draws(1)) {
        // The still layer too, and the copy from it.
        stillBatches.BuildStandIns(false);
        drawsStillLayer = true;
        DrawShadows(unseen);
        targets->world->shadows.ForgetStillLayer();
    } else {
        StartWorld();
    }
    targets->world->scene.Bind();
    const Eye eye;
    if (draws(2)) DrawSolid(eye, profile, unseen);
    if (draws(3)) DrawSeeThrough(eye, profile, unseen);
    if (draws(4)) {
        // As what is see-through leaves it.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        // Nothing of it reaches the finished picture.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
        targets->world->scene.Resolve(finished, Vignette(profile), unseen);
        glDisable(GL_SCISSOR_TEST);
    }
    finished.Bind();
}

void FrameRenderer::GatherShadowed(const Camera& camera, const PostProcessProfile& profile) {
    ShadowMap& shadows = targets->world->shadows;
    shadows.Fit(camera, ToKeyLight(profile));
    list.Begin(camera, shadows.Matrix());
    // Renderers lie all over memory, and so do their objects: each is asked for a few steps before it is read, so that
    // the waits overlap. An object is asked for later, as finding it takes its renderer. Most renderers draw a mesh.
    const std::vector<Renderer*>& renderers = Engine::Get<RenderScene>().Renderers();
    for (size_t at = 0; at < renderers.size(); at++) {
        if (at + rendererAhead < renderers.size()) PrefetchBytes(renderers[at + rendererAhead], sizeof(MeshRenderer));
        if (at + objectAhead < renderers.size()) renderers[at + objectAhead]->Self().PrefetchPose();
        Log::Guard([&] { renderers[at]->Submit(list); });
    }
    drawsStillLayer = stillCasters.Sort(list, shadows.IsStillLayerInPlace());
    if (drawsStillLayer) stillBatches.Build(stillCasters.still, atlas);
    batches.Build(list, atlas);
}

void FrameRenderer::StartWorld() {
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

void FrameRenderer::DrawShadows(DrawStats& stats) {
    ShadowMap& shadows = targets->world->shadows;
    StartWorld();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    casterProgram.Use();
    if (drawsStillLayer) {
        shadows.BeginStillLayer();
        casterProgram.Set("worldToShadow", shadows.StillMatrix());
        stillBatches.DrawCasters(stats);
    }
    shadows.BeginDrawing();
    casterProgram.Set("worldToShadow", shadows.Matrix());
    batches.DrawCasters(stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void FrameRenderer::DrawSolid(const Eye& eye, const PostProcessProfile& profile, DrawStats& stats) {
    Use(Lit(targets->world->shadows.IsFine()).opaque, eye, profile);
    targets->world->shadows.Depths().Bind();
    batches.DrawOpaque(stats);
}

void FrameRenderer::DrawSeeThrough(const Eye& eye, const PostProcessProfile& profile, DrawStats& stats) {
    Use(blendedProgram, eye, profile);
    atlas.Bind(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    batches.Draw(stats, MeshBatches::SeeThrough::Blended);
    if (batches.Has(MeshBatches::SeeThrough::Faded)) DrawFaded(eye, profile, stats);
    glDisable(GL_DEPTH_TEST);
    batches.Draw(stats, MeshBatches::SeeThrough::OnTop);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void FrameRenderer::DrawFaded(const Eye& eye, const PostProcessProfile& profile, DrawStats& stats) {
    // Their nearest surfaces first, into the depths alone: what lies behind one of them, its own inner and far faces
    // or another faded mesh, then fails the depth test and does not blend a second time. The stencil marks where they
    // are drawn. What is see-through is drawn by now, and shows through them where it lies behind.
    depthProgram.Use();
    depthProgram.Set("viewProjection", eye.viewProjection);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    batches.Draw(stats, MeshBatches::SeeThrough::Faded);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);

    // Then their colour, lit and shadowed as when they stand solid.
    Use(Lit(targets->world->shadows.IsFine()).faded, eye, profile);
    targets->world->shadows.Depths().Bind();
    glDepthFunc(GL_LEQUAL);
    batches.Draw(stats, MeshBatches::SeeThrough::Faded);
    glDepthFunc(GL_LESS);

    // What is see-through and lies in front of a faded surface goes over it once more, there alone: a sign on a
    // faded building stays clear, and what lies behind keeps the veil.
    Use(blendedProgram, eye, profile);
    atlas.Bind(0);
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    batches.Draw(stats, MeshBatches::SeeThrough::Blended);
    glDisable(GL_STENCIL_TEST);
}

void FrameRenderer::Use(const Gl::Program& program, const Eye& eye, const PostProcessProfile& profile) const {
    const ShadowMap& shadows = targets->world->shadows;
    const Vec3 toKey = ToKeyLight(profile);
    program.Use();
    program.Set("viewProjection", eye.viewProjection);
    program.Set("toEye", eye.toEye);
    program.Set("toKey", toKey);
    program.Set("glintAxis", Normalized(eye.toEye + toKey));
    program.Set("keyLight", Rgb(profile.keyColor) * profile.keyIntensity);
    program.Set("skyLight", Rgb(profile.skyColor) * profile.ambientIntensity);
    program.Set("groundLight", Rgb(profile.groundColor) * profile.ambientIntensity);
    program.Set("grading", Grading(profile));
    program.Set("worldToShadow", shadows.Matrix());
    program.Set("shadowStrength", profile.shadowStrength);
    program.Set("shadowTexel", shadows.TexelSize());
    program.Set("shadowSpread", 1.25f / Vec2{shadows.Depths().Size()});
}

Picture FrameRenderer::Capture() const {
    const Vec2Int size = targets.value().size;
    const auto rowBytes = static_cast<size_t>(size.x) * 4;
    Picture picture{size, std::vector<uint8_t>(rowBytes * size.y)};
    targets->own.value().framebuffer.Bind(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.data() + rowBytes * y; };
    for (int y = 0; y < size.y / 2; y++) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

}  // namespace Velmora
