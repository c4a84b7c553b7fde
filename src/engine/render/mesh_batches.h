// Turns a draw list into few draw calls. The meshes that bring the most vertices are instanced from buffers that stay
// on the graphics card; all the others are moved into place here and merged into one streamed buffer.
#pragma once

#include <array>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace Velmora {

class QuadAtlas;

class MeshBatches {
public:
    /// Reorders the list.
    void Build(DrawList& list, QuadAtlas& atlas);
    /// In place of a list: one small triangle that casts a shadow and is seen, one that is see-through, one that is
    /// faded if asked, and one on top, to be drawn before the world is, so that every program meets its state once.
    void BuildStandIns(bool isOneFaded);
    void DrawCasters(DrawStats& stats) { DrawOpaque(stats, 0, 2); }
    void DrawOpaque(DrawStats& stats) { DrawOpaque(stats, 1, DrawList::passesCount); }
    /// What is not solid, in this order: what is see-through, the faded meshes, and what is drawn on top.
    enum class SeeThrough { Blended, Faded, OnTop };
    void Draw(DrawStats& stats, SeeThrough run);
    bool Has(SeeThrough run) const {
        return seeThroughRuns[static_cast<size_t>(run)] < seeThroughRuns[static_cast<size_t>(run) + 1];
    }

private:
    /// world_shaders.h reads these two.
    struct Vertex {
        Vec3 position;
        glm::i8vec4 normalAndShine;
        glm::u8vec4 color;
        glm::u8vec4 emissionAndGlow;
        /// The texture coordinates, whether it is additive, and whether it ignores shadows.
        glm::u16vec4 extras;
    };
    struct Instance {
        Vec4 rows[3] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
        Vec4 tintAndShadowless{1, 1, 1, 0};
        Vec4 emissionAndGlow{0};
    };

    struct Geometry {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        Gl::VertexArray layout;
        Gl::Buffer vertexBuffer;
        Gl::Buffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
        /// Whether `Bind` has settled the layout yet.
        bool isSettled = false;

        void Upload(GLenum usage);
    };
    struct CachedMesh : Geometry {
        Ref<Mesh> mesh;
        int revision = 0;
    };
    /// Where the run of each kind of `DrawList::Passes` starts, and where the last one ends.
    using Runs = std::array<size_t, DrawList::passesCount + 1>;
    struct Batch {
        Geometry* geometry;
        Runs instances;
    };
    using Items = std::span<const DrawList::Item* const>;

    CachedMesh& Cached(Mesh& mesh);
    void AddInstanced(Items items);
    void Merge(const DrawList::Item& item, Vec2 white);
    void MergeQuad(const DrawList::Item& item, Rect area, Vec3 eye);
    void DrawOpaque(DrawStats& stats, size_t firstRun, size_t endRun);
    void Bind(Geometry& geometry, size_t firstInstance) const;

    std::unordered_map<const Mesh*, std::unique_ptr<CachedMesh>> cache;
    size_t pruneAt = 64;
    std::vector<Batch> batches;
    /// The first leaves vertices as they are, for the merged geometry.
    std::vector<Instance> instances;
    Gl::Buffer instanceBuffer;
    Geometry merged;
    Runs mergedRuns{};
    /// Where each run of `SeeThrough` starts in the merged geometry, and where the last one ends.
    std::array<size_t, 4> seeThroughRuns{};
};

}  // namespace Velmora
