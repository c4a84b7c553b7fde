/*
 * Keeps the enabled colliders in a Bullet bounding volume tree, with an entry for each that is
 * named by its index. `MarkChanged` merely queues an entry; `Refresh` reads the queued ones, moves
 * their leaves and mends the neighbour lists, so searches see the state of the last `Refresh`.
 * `TakeMoved` then hands on what was read. `Near`, `NearEntry` and `Along` share one result list,
 * so a call to one of them overwrites what another returned.
 */
#include "engine/physics/collider_space.h"

#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigidbody.h"

namespace Velmora {
namespace {

/// Spare room around a collider that has moved, so that its next few moves leave the tree alone.
constexpr float slack = 0.5f;

struct Gatherer : btDbvt::ICollide {
    // Clears the list it is given, so results replace what was there.
    explicit Gatherer(std::vector<int>& found) : found(found) { found.clear(); }
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(leaf->dataAsInt); }

    std::vector<int>& found;
};

btDbvtVolume VolumeOf(ColliderBounds bounds, float margin) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents + margin));
}

}  // namespace

ColliderSpace::ColliderSpace() : tree(std::make_unique<btDbvt>()) {}
ColliderSpace::~ColliderSpace() = default;

void ColliderSpace::MarkChanged(Collider& collider) {
    if (collider.entry < 0) {
        // Freed entries are used again. Others are not shifted, so the indices held in lists and
        // leaves stay right.
        if (freeEntries.empty()) {
            freeEntries.push_back(static_cast<int>(entries.size()));
            entries.emplace_back();
        }
        collider.entry = freeEntries.back();
        freeEntries.pop_back();
        entries[collider.entry].collider = &collider;
        entries[collider.entry].object = &collider.Self();
    }
    // However often a collider changes between two refreshes, it is queued once.
    if (!std::exchange(entries[collider.entry].isStale, true)) staleEntries.push_back(collider.entry);
}

void ColliderSpace::Remove(Collider& collider) {
    // With the index already reset, a second call does nothing.
    const int index = std::exchange(collider.entry, -1);
    if (index < 0) return;
    Entry& entry = entries[index];
    // Both sides list a touch with the same flag, so the other's copy can be found by value.
    for (Touch touch : entry.touches) std::erase(entries[touch.entry].touches, Touch{index, touch.isTrigger});
    entry.touches.clear();
    ForgetNeighbours(index);
    SetBody(index, {});
    if (entry.leaf) tree->remove(std::exchange(entry.leaf, nullptr));
    // The index may still be queued as stale or moved. `Refresh` skips it while it has no
    // collider. If it is used again before that, the flag still set keeps it from being queued
    // twice, and the new collider is read.
    entry.collider = nullptr;
    ++entry.generation;
    freeEntries.push_back(index);
}

void ColliderSpace::SetBody(int index, Ref<Rigidbody> body) {
    const Ref<Rigidbody> former = std::exchange(entries[index].body, body);
    if (former.WasSet()) {
        // The slot alone finds the old list, so the former body itself is not needed here.
        std::erase(bodyEntries[former.slot], index);
        if (bodyEntries[former.slot].empty()) bodyEntries.erase(former.slot);
    }
    if (body) bodyEntries[body.slot].push_back(index);
}

void ColliderSpace::ForgetNeighbours(int index) {
    // Neighbours list one another, so the entry's own list names all those that must forget it.
    for (int neighbour : entries[index].neighbours) std::erase(entries[neighbour].neighbours, index);
    entries[index].neighbours.clear();
}

void ColliderSpace::FindNeighbours(int index) {
    ForgetNeighbours(index);
    Entry& entry = entries[index];
    // A copy, so that the leaf's own room does not grow.
    btDbvtVolume room = entry.leaf->volume;
    room.Expand(btVector3(neighbourReach, neighbourReach, neighbourReach));
    Gatherer gatherer(entry.neighbours);
    tree->collideTV(tree->m_root, room, gatherer);
    // The search also finds the entry's own leaf.
    std::erase(entry.neighbours, index);
    for (int neighbour : entry.neighbours) entries[neighbour].neighbours.push_back(index);
}

void ColliderSpace::Read(int index) {
    Entry& entry = entries[index];
    // The walk up to the body is made again only after `MarkBodyChanged`, not at every move.
    if (!std::exchange(entry.collider->isBodyKnown, true)) SetBody(index, entry.collider->AttachedBody());
    const ColliderShape shape = entry.collider->WorldShape();
    const ColliderBounds bounds = shape.Bounds();
    // One pose that is no number would spoil the tree for all.
    if (!std::isfinite(Length(shape.center) + Length(bounds.extents))) return;
    entry.shape = shape;
    entry.bounds = bounds;
    entry.isTrigger = entry.collider->IsTrigger();

    btDbvtVolume volume = VolumeOf(bounds, 0);
    // A new leaf fits tightly; `update` adds the slack when a box leaves its room. A box from 0 to
    // 1 that moves to 0.1 to 1.1 gets a room from -0.4 to 1.6, and can then move up to 0.5 either
    // way before the tree and the neighbours are touched again.
    if (!entry.leaf) {
        entry.leaf = tree->insert(volume, nullptr);
        entry.leaf->dataAsInt = index;
        ++addedSinceBalancing;
        FindNeighbours(index);
    } else if (tree->update(entry.leaf, volume, slack)) {
        FindNeighbours(index);
    }
    if (!std::exchange(entry.isMoved, true)) movedEntries.push_back(index);
}

void ColliderSpace::Refresh() {
    for (int index : staleEntries) {
        entries[index].isStale = false;
        if (entries[index].collider) Read(index);
    }
    staleEntries.clear();

    // Colliders arrive row by row, which grows a lopsided tree.
    if (addedSinceBalancing > 64 + tree->m_leaves / 2) {
        // With 200 colliders added to an empty tree, 200 exceeds 64 + 100 and the tree is rebuilt.
        // The leaves themselves are kept, so the entries' pointers to them hold.
        tree->optimizeTopDown(4);
        addedSinceBalancing = 0;
    }
}

void ColliderSpace::TakeMoved(std::vector<int>& moved) {
    moved.clear();
    for (int index : movedEntries) {
        entries[index].isMoved = false;
        // An entry without a leaf was removed after it was queued.
        if (entries[index].leaf) moved.push_back(index);
    }
    movedEntries.clear();
}

// The tree's own order depends on addresses, hence the sorting.
const std::vector<int>& ColliderSpace::Near(ColliderBounds bounds, float margin) {
    Gatherer gatherer(found);
    // The tree compares rooms, which may be larger than the colliders' boxes, so callers must
    // still test the shapes.
    tree->collideTV(tree->m_root, VolumeOf(bounds, margin), gatherer);
    std::ranges::sort(found);
    return found;
}

// Those that `Near` would find have rooms that meet the entry's box grown by the margin, and so also its room grown by
// `neighbourReach`: they are all neighbours. The same test then leaves the same ones.
const std::vector<int>& ColliderSpace::NearEntry(int index, float margin) {
    const btDbvtVolume volume = VolumeOf(entries[index].bounds, margin);
    found.clear();
    for (int neighbour : entries[index].neighbours)
        if (Intersect(entries[neighbour].leaf->volume, volume)) found.push_back(neighbour);
    std::ranges::sort(found);
    return found;
}

const std::vector<int>& ColliderSpace::Along(Vec3 from, Vec3 to) {
    Gatherer gatherer(found);
    // Finds rooms that the stretch between the two points crosses, not exact hits on the shapes.
    btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), gatherer);
    std::ranges::sort(found);
    return found;
}

const std::vector<int>& ColliderSpace::EntriesOf(Ref<Rigidbody> body) const {
    // A body without colliders has no list in the map, and a reference needs something lasting to
    // refer to.
    static const std::vector<int> none;
    const auto listed = bodyEntries.find(body.slot);
    return listed == bodyEntries.end() ? none : listed->second;
}

}  // namespace Velmora
