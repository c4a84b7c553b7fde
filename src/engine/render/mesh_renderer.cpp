#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "base/fields.h"
#include "engine/render/dice.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_scene.h"
#include "engine/time.h"

namespace Velmora {
namespace {

/// A second, for which few of the things that move stand still.
constexpr int64_t framesToStandStill = 60;

}  // namespace

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    Mat4 matrix = Self().WorldMatrix();
    // A move is heard of when it makes a pose stale that was read, and a pose that nothing read between two moves
    // tells of the first only, as when a spinning item is not drawn: where it was last drawn tells of the rest.
    if (matrix != drawnAt) {
        movedInFrame = Time::FrameCount();
        drawnAt = matrix;
    }
    if (spinSpeed != 0) matrix = matrix * Compose(Vec3{0}, AngleAxis(SpinDegrees(), Axis::up), Vec3{1});
    Look look{color, emission, blend, unlit, onTop, castShadows, receiveShadows, fade};
    if (toneVariation != 0) {
        const float tone = 1 + toneVariation * Dice{WithY(matrix[3], 0), 0}.Signed();
        look.color = (color * tone).WithAlpha(color.a);
    }
    if (material) {
        look.color = look.color * material->color;
        look.emission = emission + material->emission;
        look.unlit |= material->unlit;
        if (blend == BlendMode::Opaque) look.blend = material->blend;
        matrix[3] = matrix * Vec4{material->slide * properties.GetFloat("_Offset"), 1};
    }
    // A sliding material moves the mesh without moving its object, and so does a spin.
    const bool standsStill = Time::FrameCount() > movedInFrame + framesToStandStill &&
                             (!material || material->slide == Vec3{0}) && spinSpeed == 0;
    list.AddMesh(*mesh, matrix, look, standsStill);
}

void MeshRenderer::Spin(float degreesPerSecond) {
    // A new speed goes on from the turn shown.
    spunDegrees = degreesPerSecond == 0 ? 0 : SpinDegrees();
    spinSpeed = degreesPerSecond;
    spunSince = Time::Elapsed();
}

float MeshRenderer::SpinDegrees() const {
    // By game time, so that a paused game holds its spins.
    return static_cast<float>(std::fmod(spunDegrees + spinSpeed * (Time::Elapsed() - spunSince), 360.0));
}

void MeshRenderer::OnEnabled() {
    Renderer::OnEnabled();
    movedInFrame = Time::FrameCount();
    drawnAt = Self().WorldMatrix();
    if (!hidesNothing) Engine::Get<RenderScene>().meshes.MarkChanged(*this);
}

void MeshRenderer::OnDisabled() {
    Renderer::OnDisabled();
    Engine::Get<RenderScene>().meshes.Remove(*this);
}

void MeshRenderer::OnPoseChanged() {
    movedInFrame = Time::FrameCount();
    if (spaceEntry >= 0) Engine::Get<RenderScene>().meshes.MarkChanged(*this);
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh)("material", material)("emission", emission)("unlit", unlit);
    fields("castShadows", castShadows)("receiveShadows", receiveShadows)("toneVariation", toneVariation);
    fields("hidesNothing", hidesNothing);
}

}  // namespace Velmora
