// The enabled colliders, indexed by place. Work is only ever done for those that changed, so that what stands still
// costs nothing. Each collider also keeps the list of those around it, so that one that moves a little finds what it
// may touch without a search of the whole tree.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider_shape.h"

struct btDbvt;
struct btDbvtNode;

namespace Velmora {

class ColliderSpace {
public:
    /// A collider that another is in contact with.
    struct Touch {
        int entry;
        bool isTrigger;

        auto operator<=>(const Touch&) const = default;
    };

    struct Entry {
        /// Null while the entry is free.
        Collider* collider = nullptr;
        const SceneObject* object = nullptr;
        Ref<Rigidbody> body;
        ColliderShape shape;
        /// The box around `shape`.
        ColliderBounds bounds;
        bool isTrigger = false;
        std::vector<Touch> touches;
        /// Grows each time the entry is freed.
        int generation = 0;

        btDbvtNode* leaf = nullptr;
        /// Those whose rooms in the tree come within `neighbourReach` of this one's. A room is larger than its
        /// collider, and is only moved once the collider leaves it, so these lists seldom change.
        std::vector<int> neighbours;
        bool isStale = false;
        bool isMoved = false;
    };

    /// A little more than any contact reaches, to allow for rounding.
    static constexpr float neighbourReach = 0.05f;

    ColliderSpace();
    ~ColliderSpace();

    /// Adds a collider that is not here yet. It is read at the next `Refresh`.
    void MarkChanged(Collider& collider);
    /// Its touches end without notice.
    void Remove(Collider& collider);
    void Refresh();

    Entry& operator[](int entry) { return entries[entry]; }
    /// Replaces `moved` with the entries that were refreshed since the last call.
    void TakeMoved(std::vector<int>& moved);
    /// The entries that may come within `margin` of a box, in rising order. Valid until the next call.
    const std::vector<int>& Near(ColliderBounds bounds, float margin);
    /// What `Near` finds for the entry's own box, less the entry itself, from its neighbours. `margin` is less than
    /// `neighbourReach`.
    const std::vector<int>& NearEntry(int entry, float margin);
    const std::vector<int>& Along(Vec3 from, Vec3 to);
    const std::vector<int>& EntriesOf(Ref<Rigidbody> body) const;

private:
    void Read(int index);
    void SetBody(int index, Ref<Rigidbody> body);
    /// Called when the entry's room is new or has moved.
    void FindNeighbours(int index);
    void ForgetNeighbours(int index);

    std::unique_ptr<btDbvt> tree;
    std::vector<Entry> entries;
    std::vector<int> freeEntries;
    std::vector<int> staleEntries;
    std::vector<int> movedEntries;
    std::vector<int> found;
    /// By the slot of the body's handle.
    std::unordered_map<uint32_t, std::vector<int>> bodyEntries;
    int addedSinceBalancing = 0;
};

}  // namespace Velmora
