// The enabled mesh renderers, in a tree of the boxes around what each draws, so that a line of sight meets only the
// meshes near it and not every one in the scene. A renderer is read again only once it has moved or been switched on:
// what stands still costs nothing.
//
// A mesh that is swapped or rebuilt without a move is read again when a line meets its old box. One that grows that
// way is not found beyond the old box until it moves: none of the game's swaps does so.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/object.h"
#include "engine/render/mesh.h"
#include "engine/render/triangle_tree.h"

struct btDbvt;
struct btDbvtNode;

namespace Velmora {

class Mesh;
class MeshRenderer;

class MeshSpace {
public:
    MeshSpace();
    ~MeshSpace();

    /// A renderer that was switched on, or whose pose has changed. It is read at the next look.
    void MarkChanged(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    /// The renderers with a mesh whose boxes a segment from one of the starts to the end may cross, in a fixed order.
    /// Valid until the next call.
    const std::vector<MeshRenderer*>& Along(std::span<const Vec3> starts, Vec3 end);
    /// Made at the first call for each geometry.
    const TriangleTree& TrianglesOf(Mesh& mesh);

private:
    struct Entry {
        /// Null while the entry is free.
        MeshRenderer* renderer = nullptr;
        /// The mesh, its revision and its own box as read, to tell when they change.
        const Mesh* mesh = nullptr;
        int revision = 0;
        Bounds local;
        /// Of the box as last read.
        Vec3 centre{0};
        /// The box in the tree, which leaves room around the mesh.
        Bounds room;
        btDbvtNode* leaf = nullptr;
        bool isStale = false;
    };

    void Refresh();
    void Read(int index);

    std::unique_ptr<btDbvt> tree;
    std::vector<Entry> entries;
    std::vector<int> freeEntries;
    std::vector<int> staleEntries;
    /// Read while they had no mesh: they are read again at every look until they have one.
    std::vector<int> meshless;
    std::vector<int> foundEntries;
    std::vector<MeshRenderer*> found;
    int addedSinceBalancing = 0;

    struct Triangles {
        Ref<Mesh> mesh;
        int revision;
        TriangleTree tree;
    };
    std::unordered_map<const Mesh*, std::unique_ptr<Triangles>> triangles;
    size_t pruneAt = 64;
};

}  // namespace Velmora
