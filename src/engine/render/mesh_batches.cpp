#include "engine/render/mesh_batches.h"

#include <utility>

#include "engine/render/quad_atlas.h"

namespace Velmora {
namespace {

using Item = DrawList::Item;

/// Each instanced mesh costs up to two draw calls, so only so many get them, and only those with enough vertices.
constexpr size_t mostInstancedMeshes = 28;
constexpr size_t fewestInstancedVertices = 1000;
/// How many draws with its pointers changed a software rasteriser takes to fetch a layout in its other way.
constexpr size_t unsettledDraws = 6;

glm::u8vec4 Bytes(Vec4 value) { return glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f; }
bool IsMirrored(const Mat4& matrix) { return glm::determinant(glm::mat3{matrix}) < 0; }

glm::u16vec4 Extras(Vec2 uv, const Look& look) {
    return Vec4{uv, look.blend == BlendMode::Additive, !look.receiveShadows} * 65535.0f;
}

/// Calls `add` for the items of one kind of passes after another, and notes what `size` is between them.
template <class Add, class Size>
std::array<size_t, DrawList::passesCount + 1> InRuns(std::span<const Item* const> items, Add add, Size size) {
    std::array<size_t, DrawList::passesCount + 1> runs{size()};
    for (size_t run = 0; run < DrawList::passesCount; run++) {
        for (const Item* item : items)
            if (static_cast<size_t>(item->passes) == run) add(*item);
        runs[run + 1] = size();
    }
    return runs;
}

}  // namespace

void MeshBatches::Geometry::Upload(GLenum usage) {
    layout.Bind();
    vertexBuffer.Upload(vertices, usage);
    indexBuffer.Upload(indices, usage);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normalAndShine));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, emissionAndGlow));
    Gl::Attribute(4, 4, GL_UNSIGNED_SHORT, sizeof(Vertex), offsetof(Vertex, extras));
}

MeshBatches::CachedMesh& MeshBatches::Cached(Mesh& mesh) {
    // Meshes that code makes come and go; the copies of those that are gone go once there are many. Until then one
    // that is gone may lie where a new mesh has been made, and is no copy of that one.
    if (cache.size() >= pruneAt) {
        std::erase_if(cache, [](const auto& entry) { return !entry.second->mesh; });
        pruneAt = 2 * cache.size() + 64;
    }
    std::unique_ptr<CachedMesh>& cached = cache[&mesh];
    if (cached && cached->mesh == &mesh && cached->revision == mesh.Revision()) return *cached;
    cached = std::make_unique<CachedMesh>();
    for (const MeshVertex& vertex : mesh.Geometry().vertices) {
        cached->vertices.push_back({vertex.position,
                                    Vec4{Normalized(vertex.normal), Clamp01(vertex.shine)} * 127.0f,
                                    Bytes({Rgb(vertex.color), vertex.color.a}),
                                    Bytes({0, 0, 0, vertex.glow}),
                                    {}});
    }
    cached->indices = mesh.Geometry().indices;
    cached->mesh = &mesh;
    cached->revision = mesh.Revision();
    cached->Upload(GL_STATIC_DRAW);
    return *cached;
}

void MeshBatches::Build(DrawList& list, QuadAtlas& atlas) {
    list.Sort();
    batches.clear();
    instances.assign(1, {});
    merged.vertices.clear();
    merged.indices.clear();

    // Groups keep the order in which their meshes first appear, so that the picture does not depend on addresses.
    std::vector<std::vector<const Item*>> groups;
    std::unordered_map<const Mesh*, size_t> groupOf;
    std::vector<const Item*> loose;
    for (const Item& item : list.opaque) {
        if (IsMirrored(item.matrix)) {
            loose.push_back(&item);  // Its triangles have to be turned over.
            continue;
        }
        const auto [entry, isNew] = groupOf.try_emplace(item.mesh, groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(&item);
    }
    const auto weight = [](const auto& group) { return group.size() * group[0]->mesh->Geometry().vertices.size(); };
    std::ranges::sort(groups, std::greater{}, weight);
    for (const std::vector<const Item*>& group : groups) {
        if (batches.size() < mostInstancedMeshes && weight(group) >= fewestInstancedVertices)
            AddInstanced(group);
        else
            loose.insert(loose.end(), group.begin(), group.end());
    }
    std::ranges::sort(loose);  // Back into the list's order.
    const Vec2 white = atlas.White();
    mergedRuns = InRuns(loose, [&](const Item& item) { Merge(item, white); }, [&] { return merged.indices.size(); });

    std::vector<Sprite*> pictures;
    for (const Item& item : list.blended)
        if (!item.mesh && item.sprite) pictures.push_back(item.sprite);
    atlas.Prepare(pictures);
    auto next = list.blended.cbegin();
    const auto mergeWhile = [&](auto isInRun) {
        for (; next != list.blended.cend() && isInRun(*next); ++next) {
            if (next->mesh)
                Merge(*next, white);
            else
                MergeQuad(*next, next->sprite ? atlas.AreaOf(*next->sprite) : atlas.AreaOf(next->shape), list.eye);
        }
    };
    seeThroughRuns[0] = merged.indices.size();
    mergeWhile([](const Item& item) { return !item.look.onTop; });
    seeThroughRuns[1] = merged.indices.size();
    for (const Item& item : list.faded) Merge(item, white);
    seeThroughRuns[2] = merged.indices.size();
    mergeWhile([](const Item&) { return true; });
    seeThroughRuns[3] = merged.indices.size();
    merged.Upload(GL_STREAM_DRAW);
    instanceBuffer.Upload(instances);
}

void MeshBatches::BuildStandIns(bool isOneFaded) {
    // A software rasteriser fetches the instances of a draw in another way once they start 2 KiB or more into their
    // buffer, which it compiles apart, so the triangles are also drawn as instances from there.
    constexpr size_t farInstance = 2048 / sizeof(Instance) + 1;
    instances.assign(farInstance + 1, {});
    merged.vertices.clear();
    merged.indices.clear();
    const auto addTriangle = [&] {
        for (Vec3 corner : {Vec3{0, 0, 0}, Vec3{0, 0.01f, 0}, Vec3{0.01f, 0, 0}}) {
            merged.indices.push_back(static_cast<uint32_t>(merged.vertices.size()));
            merged.vertices.push_back({corner, {0, 127, 0, 0}, {255, 255, 255, 255}, {}, {}});
        }
        return merged.indices.size();
    };
    // Each run of `DrawList::Passes` holds the triangle that both casts and is seen.
    const size_t afterIt = addTriangle();
    mergedRuns = {0, 0, afterIt, afterIt, afterIt};
    seeThroughRuns[0] = merged.indices.size();
    seeThroughRuns[1] = addTriangle();
    seeThroughRuns[2] = isOneFaded ? addTriangle() : seeThroughRuns[1];
    seeThroughRuns[3] = addTriangle();
    batches = {{&merged, {farInstance, farInstance, farInstance + 1, farInstance + 1, farInstance + 1}}};
    merged.Upload(GL_STREAM_DRAW);
    instanceBuffer.Upload(instances);
}

void MeshBatches::AddInstanced(Items items) {
    const auto add = [&](const Item& item) {
        const Mat4 rows = glm::transpose(item.matrix);
        const Look& look = item.look;
        instances.push_back(
            {{rows[0], rows[1], rows[2]}, {Rgb(look.color), !look.receiveShadows}, {Rgb(look.emission), look.unlit}});
    };
    batches.push_back({&Cached(*items[0]->mesh), InRuns(items, add, [&] { return instances.size(); })});
}

void MeshBatches::Merge(const Item& item, Vec2 white) {
    const Geometry& source = Cached(*item.mesh);
    const size_t first = merged.vertices.size(), firstIndex = merged.indices.size();
    const bool isMirrored = IsMirrored(item.matrix);
    merged.indices.insert(merged.indices.end(), source.indices.begin(), source.indices.end());
    for (uint32_t& index : std::span{merged.indices}.subspan(firstIndex)) index += static_cast<uint32_t>(first);
    if (isMirrored) std::ranges::reverse(std::span{merged.indices}.subspan(firstIndex));

    // Unlike an inverse, the cofactors carry normals through any scale, 0 included.
    const Vec3 x = item.matrix[0], y = item.matrix[1], z = item.matrix[2], origin = item.matrix[3];
    const glm::mat3 cofactors =
        glm::mat3{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)} * (isMirrored ? -1.0f : 1.0f);
    const Look& look = item.look;
    const Vec4 tint = glm::max(Vec4{Rgb(look.color), look.color.a}, 0.0f);
    const glm::u8vec3 emission = Bytes({Rgb(look.emission), 0});
    const glm::u16vec4 extras = Extras(white, look);

    merged.vertices.insert(merged.vertices.end(), source.vertices.begin(), source.vertices.end());
    glm::i8vec4 facing{0}, turned{0};
    for (Vertex& vertex : std::span{merged.vertices}.subspan(first)) {
        vertex.position = origin + x * vertex.position.x + y * vertex.position.y + z * vertex.position.z;
        // The corners of a face follow each other and share its normal.
        if (vertex.normalAndShine != facing) {
            facing = vertex.normalAndShine;
            const Vec3 normal = cofactors * Vec3{facing};
            turned = {normal * (127 / (Length(normal) + 1e-20f)), facing.w};
        }
        vertex.normalAndShine = turned;
        if (look.color != Color::White()) vertex.color = glm::min(Vec4{vertex.color} * tint, 255.0f);
        vertex.emissionAndGlow = {emission, look.unlit ? 255 : vertex.emissionAndGlow.w};
        vertex.extras = extras;
    }
}

void MeshBatches::MergeQuad(const Item& item, Rect area, Vec3 eye) {
    const auto first = static_cast<uint32_t>(merged.vertices.size());
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec2 uv = area.min + area.Size() * Vec2{corner.x, 1 - corner.y};
        merged.vertices.push_back({item.matrix * Vec4{corner - 0.5f, 0, 1},
                                   {0, 127, 0, 0},
                                   Bytes({Rgb(item.look.color), item.look.color.a}),
                                   {0, 0, 0, 255},
                                   Extras(uv, item.look)});
    }
    // A quad shows from both sides.
    const Vec3 back = glm::cross(Vec3{item.matrix[0]}, Vec3{item.matrix[1]});
    const bool isSeenFromBehind = glm::dot(back, eye - Vec3{item.matrix[3]}) > 0;
    for (uint32_t corner : {0, 1, 2, 0, 2, 3})
        merged.indices.push_back(first + (isSeenFromBehind ? 3 - corner : corner));
}

void MeshBatches::Bind(Geometry& geometry, size_t firstInstance) const {
    geometry.layout.Bind();
    instanceBuffer.Bind();
    const auto pointAt = [&](size_t instance) {
        for (GLuint part = 0; part < sizeof(Instance) / sizeof(Vec4); part++)
            Gl::Attribute(5 + part, 4, GL_FLOAT, sizeof(Instance), instance * sizeof(Instance) + part * sizeof(Vec4),
                          1);
    };
    // A software rasteriser fetches the vertices of a layout that is pointed anew from draw to draw in another way
    // after its first few draws, and compiles each program again for it, on a later frame than any warm-up sees. So a
    // new layout is pointed anew before draws of no instances, which draw nothing and compile nothing, until it
    // fetches that other way from its first real draw on.
    if (!std::exchange(geometry.isSettled, true)) {
        for (size_t instance = 1; instance <= unsettledDraws; instance++) {
            pointAt(instance);
            glDrawElementsInstanced(GL_TRIANGLES, 0, GL_UNSIGNED_INT, nullptr, 0);
        }
    }
    pointAt(firstInstance);
}

void MeshBatches::DrawOpaque(DrawStats& stats, size_t firstRun, size_t endRun) {
    for (const Batch& batch : batches) {
        Bind(*batch.geometry, batch.instances[firstRun]);
        Gl::DrawElements(stats, 0, batch.geometry->indices.size(), batch.instances[endRun] - batch.instances[firstRun]);
    }
    // A software rasteriser only starts to fill in what it has been given when it is flushed: so its threads fill in
    // the instanced meshes while this one shades the corners of the merged ones.
    glFlush();
    // Last, because it holds the ground, much of which is hidden by now.
    Bind(merged, 0);
    Gl::DrawElements(stats, mergedRuns[firstRun], mergedRuns[endRun] - mergedRuns[firstRun]);
}

void MeshBatches::Draw(DrawStats& stats, SeeThrough run) {
    const size_t first = seeThroughRuns[static_cast<size_t>(run)], end = seeThroughRuns[static_cast<size_t>(run) + 1];
    Bind(merged, 0);
    Gl::DrawElements(stats, first, end - first);
}

}  // namespace Velmora
