#include "engine/render/mesh_space.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/prefetch.h"
#include "engine/render/mesh_renderer.h"

namespace Velmora {
namespace {

/// Spare room around a mesh that has moved, so that a part that an animation sways leaves the tree alone.
constexpr float slack = 0.25f;
/// And room ahead of one that keeps going, for as many more moves like its last, but not for a leap.
constexpr float movesAhead = 6;
constexpr float farthestAhead = 1.5f;

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

/// How many reads ahead a renderer, and then its object, is asked for.
constexpr size_t rendererAhead = 8, objectAhead = 4;

struct Gatherer : btDbvt::ICollide {
    explicit Gatherer(std::vector<int>& found) : found(found) { found.clear(); }
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(leaf->dataAsInt); }

    std::vector<int>& found;
};

}  // namespace

MeshSpace::MeshSpace() : tree(std::make_unique<btDbvt>()) {}
MeshSpace::~MeshSpace() = default;

void MeshSpace::MarkChanged(MeshRenderer& renderer) {
    if (renderer.spaceEntry < 0) {
        if (freeEntries.empty()) {
            freeEntries.push_back(static_cast<int>(entries.size()));
            entries.emplace_back();
        }
        renderer.spaceEntry = freeEntries.back();
        freeEntries.pop_back();
        entries[renderer.spaceEntry].renderer = &renderer;
    }
    if (!std::exchange(entries[renderer.spaceEntry].isStale, true)) staleEntries.push_back(renderer.spaceEntry);
}

void MeshSpace::Remove(MeshRenderer& renderer) {
    const int index = std::exchange(renderer.spaceEntry, -1);
    if (index < 0) return;
    Entry& entry = entries[index];
    if (entry.leaf) tree->remove(std::exchange(entry.leaf, nullptr));
    entry = {};
    freeEntries.push_back(index);
}

void MeshSpace::Read(int index) {
    Entry& entry = entries[index];
    Mesh* mesh = entry.renderer->mesh.Get();
    if (!mesh) {
        entry.mesh = nullptr;
        if (entry.leaf) tree->remove(std::exchange(entry.leaf, nullptr));
        if (std::ranges::find(meshless, index) == meshless.end()) meshless.push_back(index);
        return;
    }
    // A mesh that stays the same is not read again: it lies elsewhere in memory.
    if (mesh != std::exchange(entry.mesh, mesh)) {
        entry.local = mesh->LocalBounds();
        entry.revision = mesh->Revision();
    }
    const Bounds bounds = entry.local.Transformed(entry.renderer->Self().WorldMatrix());
    // One pose that is no number would spoil the tree for all.
    if (!std::isfinite(Length(bounds.min) + Length(bounds.max))) return;
    const Vec3 centre = bounds.Center();
    const Vec3 ahead = (centre - std::exchange(entry.centre, centre)) * movesAhead;
    // Most moves stay inside the room left, and then the tree, which lies all over memory, is left alone.
    if (entry.leaf && glm::all(glm::greaterThanEqual(bounds.min, entry.room.min)) &&
        glm::all(glm::lessThanEqual(bounds.max, entry.room.max)))
        return;
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    if (entry.leaf) {
        const float reach = Length(ahead);
        tree->update(entry.leaf, volume, ToBullet(reach > farthestAhead ? ahead * (farthestAhead / reach) : ahead),
                     slack);
    } else {
        entry.leaf = tree->insert(volume, nullptr);
        entry.leaf->dataAsInt = index;
        ++addedSinceBalancing;
    }
    entry.room = {FromBullet(entry.leaf->volume.Mins()), FromBullet(entry.leaf->volume.Maxs())};
}

void MeshSpace::Refresh() {
    // What moves lies all over memory, and each read waits for its renderer and then for its object: asked for a
    // few reads ahead, those waits overlap. An object is asked for later, as finding it takes its renderer.
    const auto rendererAt = [this](size_t at) { return entries[staleEntries[at]].renderer; };
    for (size_t at = 0; at < staleEntries.size(); at++) {
        if (at + rendererAhead < staleEntries.size())
            if (const MeshRenderer* renderer = rendererAt(at + rendererAhead))
                PrefetchBytes(renderer, sizeof(MeshRenderer));
        if (at + objectAhead < staleEntries.size())
            if (const MeshRenderer* renderer = rendererAt(at + objectAhead))
                PrefetchBytes(&renderer->Self(), sizeof(SceneObject));
        entries[staleEntries[at]].isStale = false;
        if (rendererAt(at)) Read(staleEntries[at]);
    }
    staleEntries.clear();
    std::erase_if(meshless, [this](int index) {
        const Entry& entry = entries[index];
        if (!entry.renderer || entry.leaf) return true;
        if (!entry.renderer->mesh) return false;
        Read(index);
        return true;
    });

    // A floor's meshes arrive row by row, which grows a lopsided tree.
    if (addedSinceBalancing > 64 + tree->m_leaves / 2) {
        tree->optimizeTopDown(4);
        addedSinceBalancing = 0;
    }
}

const std::vector<MeshRenderer*>& MeshSpace::Along(std::span<const Vec3> starts, Vec3 end) {
    Refresh();
    found.clear();
    if (starts.empty()) return found;
    // One walk for all: a box as large as the starts' spread, swept from their middle to the end, holds every segment.
    Bounds spread{starts.front(), starts.front()};
    for (Vec3 start : starts) spread = {glm::min(spread.min, start), glm::max(spread.max, start)};
    const Vec3 middle = spread.Center(), half = spread.Size() * 0.5f;
    const Vec3 way = end - middle;
    const float length = Length(way);
    const Vec3 direction = length > 0 ? way / length : Vec3{1, 0, 0};
    btVector3 inverse;
    for (int axis = 0; axis < 3; axis++)
        inverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
    unsigned signs[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    {
        Gatherer gatherer(foundEntries);
        btAlignedObjectArray<const btDbvtNode*> stack;
        tree->rayTestInternal(tree->m_root, ToBullet(middle), ToBullet(end), inverse, signs, length, ToBullet(-half),
                              ToBullet(half), stack, gatherer);
    }
    // The tree's own order depends on addresses.
    std::ranges::sort(foundEntries);
    for (int index : foundEntries) {
        Entry& entry = entries[index];
        const Mesh* mesh = entry.renderer->mesh.Get();
        if (mesh != entry.mesh || (mesh && mesh->Revision() != entry.revision)) {
            entry.mesh = nullptr;
            Read(index);
        }
        if (entry.renderer->mesh) found.push_back(entry.renderer);
    }
    return found;
}

const TriangleTree& MeshSpace::TrianglesOf(Mesh& mesh) {
    // Meshes that code makes come and go; the trees of those that are gone go once there are many.
    if (triangles.size() >= pruneAt) {
        std::erase_if(triangles, [](const auto& each) { return !each.second->mesh; });
        pruneAt = 2 * triangles.size() + 64;
    }
    std::unique_ptr<Triangles>& cached = triangles[&mesh];
    const MeshGeometry& geometry = mesh.Geometry();
    if (!cached || cached->mesh != &mesh || cached->revision != mesh.Revision())
        cached = std::make_unique<Triangles>(Ref<Mesh>{&mesh}, mesh.Revision(), TriangleTree{geometry});
    return cached->tree;
}

}  // namespace Velmora
