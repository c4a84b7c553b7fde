/*
 * Records how the vertices of an object's meshes move through its clips and stores the result in
 * textures, with a column for each vertex and a row for each frame. `FindMeshes` comes first and
 * fixes the order of the vertices; `TakeSample` then adds one pose at a time, and `Dispatch` turns
 * the poses of a clip into three textures. `ClipVertexBaker` writes the animated properties itself
 * and finishes in one call, while `AnimatorVertexBaker` lets the animator set the pose and waits a
 * frame for it.
 */
#include "debug/tools/vertex_bakers.h"

#include <bit>
#include <glm/gtc/packing.hpp>

#include "base/log.h"
#include "engine/animation/animated_property.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/mesh_renderer.h"

namespace Velmora {
namespace {

constexpr float samplesPerSecond = 20;

// A count of 0 gives 1, so even a clip too short for one sample gets a row.
int NextPowerOfTwo(int count) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(count))); }

// A zero vector, as from a mesh scaled to nothing, is returned unchanged, since normalizing it
// would divide by zero.
Vec3 Direction(Vec3 vector) { return glm::length(vector) > 0 ? glm::normalize(vector) : vector; }

/// Meshes carry no tangents, and without a texture any direction along the surface will do.
Vec3 TangentOf(Vec3 normal) { return glm::cross(std::abs(normal.y) < 0.9f ? Axis::up : Axis::forward, normal); }

}  // namespace

BakedTexture::BakedTexture(std::string name, Vec2Int size)
    : name(std::move(name)), size(size), texels(size.x * size.y) {}

// Texels lie row by row and are stored as four half floats, so a value read back may differ
// slightly from the one set.
Vec4 BakedTexture::At(Vec2Int texel) const { return glm::unpackHalf4x16(texels.at(texel.y * size.x + texel.x)); }

void BakedTexture::Set(Vec2Int texel, Vec3 value) {
    texels.at(texel.y * size.x + texel.x) = glm::packHalf4x16(Vec4(value, 1));
}

// A clip of one second has 20 samples, rounded up to 32 rows.
int AVertexBaker::FrameCount(const AnimationClip& clip) {
    return NextPowerOfTwo(static_cast<int>(clip.length * samplesPerSecond));
}

void AVertexBaker::FindMeshes() {
    renderers = Self().GetAllInChildren<MeshRenderer>();
    // The steps after this one read `mesh` without a check, so renderers without one must go.
    std::erase_if(renderers, [](const Ref<MeshRenderer>& renderer) { return !renderer->mesh; });
    vCount = 0;
    for (const Ref<MeshRenderer>& renderer : renderers) vCount += std::ssize(renderer->mesh->Geometry().vertices);
    if (vCount == 0) throw TracedError("[VertexBaker] \"" + Self().name + "\" has no mesh to bake.");
}

void AVertexBaker::TakeSample() {
    // Poses are taken relative to the baker's own object, so its place and rotation in the world
    // do not enter the textures.
    const Mat4 toOwnSpace = glm::inverse(Self().WorldMatrix());
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const Mat4 pose = toOwnSpace * renderer->Self().WorldMatrix();
        const glm::mat3 axes(pose);
        // The cofactors turn normals as the inverse transpose does, and stay finite at scale 0.
        const glm::mat3 normalAxes(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                                   glm::cross(axes[0], axes[1]));
        // Renderers and vertices are visited in the same order for each pose, which gives a vertex
        // the same column in every row.
        for (const MeshVertex& vertex : renderer->mesh->Geometry().vertices)
            samples.push_back({Vec3(pose * Vec4(vertex.position, 1)), Direction(normalAxes * vertex.normal),
                               Direction(axes * TangentOf(vertex.normal))});
    }
}

// Expects at least `FrameCount` poses of `vCount` samples each. With 100 vertices, vertex 5 of
// frame 2 is sample 205; the texture is 128 wide, and its last 28 columns are not written.
void AVertexBaker::Dispatch(const AnimationClip& clip) {
    const Vec2Int size{NextPowerOfTwo(vCount), FrameCount(clip)};
    for (const auto& [suffix, member] : {std::pair{"posTex", &VertexSample::position},
                                         {"normTex", &VertexSample::normal},
                                         {"tangentTex", &VertexSample::tangent}}) {
        BakedTexture& texture =
            textures.emplace_back(fmt::format("{}.{}.{}", Self().name, clip.assetName, suffix), size);
        for (int frame = 0; frame < size.y; ++frame)
            for (int vertex = 0; vertex < vCount; ++vertex)
                texture.Set({vertex, frame}, samples.at(frame * vCount + vertex).*member);
    }
    // The next clip counts its samples from index 0 again.
    samples.clear();
}

void ClipVertexBaker::Describe(Fields& fields) { fields("clips", clips); }

void ClipVertexBaker::OnStart() {
    FindMeshes();
    for (const Ref<AnimationClip>& clip : clips) Bake(*clip);
}

void ClipVertexBaker::Bake(const AnimationClip& clip) {
    // Relative tracks count from the rest pose, and the next clip must find it again.
    std::vector<std::tuple<PropertyPath, AnimatedProperty, Vec4>> driven;
    // Tracks whose property is not found on this object are left out. Two tracks on one property
    // give two entries, which write the same value.
    for (const AnimationTrack& track : clip.Tracks())
        if (const AnimatedProperty property(Self(), track.property); property.Exists())
            driven.emplace_back(track.property, property, property.Read());

    const int frames = FrameCount(clip);
    for (int frame = 0; frame < frames; ++frame) {
        // The frames divide the clip evenly and stop one step before its end: 32 frames over one
        // second are 0.03125 seconds apart, and the last is at 0.96875.
        const float seconds = static_cast<float>(frame) * (clip.length / static_cast<float>(frames));
        for (const auto& [path, property, rest] : driven) {
            // All axes are written at once: angles read back from a rotation may be other ones than were set.
            Vec4 value = rest;
            // Each track takes the value left by the one before, so tracks for different axes of a
            // property add up to one value.
            for (const AnimationTrack& track : clip.Tracks())
                if (track.property == path) value = track.Apply(seconds, value, rest, property.IsStepped());
            property.Write(value);
        }
        // Only now are all properties at the same moment of the clip.
        TakeSample();
    }
    for (const auto& [path, property, rest] : driven) property.Write(rest);
    Dispatch(clip);
}

Routine AnimatorVertexBaker::BakeIE() {
    FindMeshes();
    const Ref<Animator> animator = Self().Get<Animator>();
    for (const Ref<AnimationClip> clip : animator->controller->Clips()) {
        // Clips are played by name, so each needs a state called the same as the clip.
        if (!animator->HasState(clip->assetName))
            throw TracedError("[VertexBaker] The animator has no state \"" + clip->assetName + "\".");
        animator->Play(clip->assetName);
        // Stops the animator from moving on by itself, so that only the `Play` calls below choose
        // the moment.
        animator->speed = 0;
        co_await NextFrame();

        const int frames = FrameCount(*clip);
        for (int frame = 0; frame <= frames; ++frame) {
            animator->Play(clip->assetName, 0, static_cast<float>(frame) / static_cast<float>(frames));
            // The pose is read one frame after `Play`, which gives the animator time to apply it.
            co_await NextFrame();
            TakeSample();
        }
        Dispatch(*clip);
    }
}

}  // namespace Velmora
