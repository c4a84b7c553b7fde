// What all hand-overs share, be it coal into the drill, ore onto the lift, a load into a cart or coins to the player:
// the rhythm in which the pieces leave, and the grid on which they are stacked.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/math.h"
#include "base/object.h"
#include "base/routine.h"
#include "base/utility/value_types.h"
#include "model/definitions/drop_item_attribute.h"

namespace Velmora {

class Collider;
class GameEvent;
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
/// The player's carrier when this is the player's collider, whatever he carries; else null.
Ref<NaturalResourceCollectorComponent> PlayerCarrier(Ref<Collider> collider);

/// What a hand-in pad can do for the player who stands on it at a moment.
struct PadOffer {
    /// The delivery that it began, or nothing.
    Routine delivery;
    /// It has nothing to take from what he carries, as opposed to having to wait for something else to end.
    bool isRefused = false;
};

/// Keeps watch over the player on the hand-in pads, from his step onto one until his step off, so that he need not step
/// off and on again where the pad's rules allow it: a hand-over that could not begin at the step on (another one ran,
/// his pack filled up there) begins as soon as it can, and a pad that has nothing to take from him says why, once a
/// visit and only when it took nothing on that visit.
class PadWatch {
public:
    /// Seconds on a pad that takes nothing from him before it says so, so that crossing it on the way says nothing.
    static constexpr float REFUSAL_DELAY = 0.6f;

    /// Asked each frame that no hand-over of his runs.
    using Offer = std::function<PadOffer(Ref<NaturalResourceCollectorComponent> carrier)>;

    /// For the pad's trigger-enter: the visit of the player whose collider this is, to be run until he steps off or the
    /// pad is shut; empty for anyone else, or when he is on the pad already. `isServed` tells that the step on began a
    /// hand-over, and `refusal` is the short line that pops up.
    Routine Visit(Ref<Collider> pad, Ref<Collider> other, bool isServed, Offer offer, std::string refusal,
                  GameEvent& hub);
    /// For the pad's trigger-exit.
    void Leave(Ref<Collider> pad, Ref<Collider> other);

private:
    using Visitor = Ref<NaturalResourceCollectorComponent>;

    bool IsOn(Ref<Collider> pad, Visitor carrier) const;
    Routine StayIE(Ref<Collider> pad, Visitor carrier, bool isServed, Offer offer, std::string refusal, GameEvent& hub);

    std::vector<std::pair<Ref<Collider>, Visitor>> visits;
};

}  // namespace Velmora
