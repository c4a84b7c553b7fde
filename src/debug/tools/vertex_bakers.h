// Development tools that turn a character's clips into textures: the position, normal and tangent of every vertex (x)
// at evenly spaced moments (y), in the character's own space. A character is jointed pieces, so its vertices are those
// of all meshes below the baker, one mesh after the other. They bake when the scene starts; nothing is written to
// files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class AnimationClip;
class MeshRenderer;

struct VertexSample {
    Vec3 position, normal, tangent;
};

/// Four half floats a texel, transparent black until written.
class BakedTexture {
public:
    BakedTexture(std::string name, Vec2Int size);

    std::string name;
    Vec2Int size;

    Vec4 At(Vec2Int texel) const;
    void Set(Vec2Int texel, Vec3 value);

private:
    std::vector<uint64_t> texels;
};

class AVertexBaker : public Behaviour {
public:
    /// For each clip "<object>.<clip>.posTex", ".normTex" and ".tangentTex".
    std::vector<BakedTexture> textures;

protected:
    static int FrameCount(const AnimationClip& clip);
    /// Throws when there is no mesh.
    void FindMeshes();
    void TakeSample();
    /// Makes the clip's textures from the samples taken since the last call. Those beyond the last row are dropped.
    void Dispatch(const AnimationClip& clip);

private:
    std::vector<Ref<MeshRenderer>> renderers;
    int vCount = 0;
    std::vector<VertexSample> samples;
};

/// Bakes a list of clips in one go.
class ClipVertexBaker final : public AVertexBaker {
public:
    std::vector<Ref<AnimationClip>> clips;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Bake(const AnimationClip& clip);
};

/// Bakes the clips of the animator beside it, a sample a frame. Each clip needs a state of its own name.
class AnimatorVertexBaker final : public AVertexBaker {
private:
    void OnStart() override { StartRoutine(BakeIE()); }
    Routine BakeIE();
};

}  // namespace Velmora
