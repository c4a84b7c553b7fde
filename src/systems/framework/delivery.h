// What all hand-overs share, be it coal into the drill, ore onto the lift, a load into a cart or coins to the player:
// the rhythm in which the pieces leave, and the grid on which they are stacked.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/object.h"
#include "base/routine.h"
#include "base/utility/value_types.h"
#include "model/definitions/drop_item_attribute.h"

namespace Velmora {

class Collider;
struct DropItemComponent;
struct NaturalResourceCollectorComponent;
struct ResourcesData;

/// Lets pieces go in small beats, so that a delivery lasts about half a second whatever its size. For sequences that
/// `TweenSystem` steps:
///
///     DeliveryPacing pacing(Tuning(), items.size());
///     for (const auto& item : items) { Put(item); co_await pacing.AfterItem(); }
class DeliveryPacing {
public:
    DeliveryPacing(const ResourcesData& tuning, size_t itemCount);

    /// Ends at once within a beat, and waits after the beat's last piece.
    Routine AfterItem();

    /// Once the waits add up to this many seconds, the rest goes at once. Slow frames stretch a delivery.
    float timeLimit = INFINITY;

private:
    float waitTime;
    int oneShotCount;
    int beatCount = 0;
    float waited = 0;
};

/// The place of the `count`-th piece on a grid that is centred on `offset` and grows upward layer by layer.
Vec3 GetStoragePoint(Vec3 scale, Vec3Int storageSize, int count, Vec3 offset);

/// Hands out the places of such a grid, whose cells grow to hold the largest piece so far.
struct StorageGrid {
    Vec3Int size;
    Vec3 offset{0};
    int count = 0;
    Vec3 cellSize{0};

    Vec3 NextPlace(const DropItemAttribute& kind);
};

std::vector<Ref<DropItemComponent>> ItemsOfType(std::vector<Ref<DropItemComponent>> items, DropItemType type);

/// The player's carrier when this is the player's collider, something is carried and no delivery runs; else null.
Ref<NaturalResourceCollectorComponent> CarrierReadyToDeliver(Ref<Collider> collider);

}  // namespace Velmora
