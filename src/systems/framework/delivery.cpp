/*
 * Holds the shared parts of a hand-over: the pacing between pieces, the grid places for stacking,
 * the lookup of the player's carrier, and the watch over pads. `PadWatch` keeps a list of pad and
 * carrier pairs that steers its sequences: `Visit` adds a pair and returns the sequence, which
 * runs while the pair is listed, and `Leave` ends it by removing the pair.
 */
#include "systems/framework/delivery.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "model/components/drop_item_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/display/pop_up_parameter.h"
#include "model/game_constants.h"
#include "model/game_event.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"

namespace Velmora {

DeliveryPacing::DeliveryPacing(const ResourcesData& tuning, size_t itemCount) {
    // Spreads one second over the pieces: 8 pieces give 0.125 s each, and a separate time of 0.25
    // then gives a `oneShotCount` of 2. Counting at least one piece avoids a division by zero.
    const float share = 1.0f / static_cast<float>(std::max<size_t>(itemCount, 1));
    waitTime = std::max(share, tuning.itemPutMinWaitTime);
    oneShotCount = std::max(1, FloorToInt(tuning.itemPutSeparateTime / share));
}

Routine DeliveryPacing::AfterItem() {
    // With a `oneShotCount` of 2, the first two calls return at once and the third one waits and
    // starts the count again.
    if (beatCount++ < oneShotCount) co_return;
    beatCount = 0;
    // `waited` adds up over all calls, so once it reaches the limit later calls pass without
    // losing a frame.
    for (float timer = 0; timer < waitTime && waited < timeLimit;) {
        timer += TweenSystem::timeInFrame;
        waited += TweenSystem::timeInFrame;
        co_await NextFrame();
    }
}

Vec3 GetStoragePoint(Vec3 scale, Vec3Int storageSize, int count, Vec3 offset) {
    const int columns = std::max(1, storageSize.x);
    const int rows = std::max(1, storageSize.z);
    // On a grid of 3 by 2, piece 7 gets column 1, layer 1, row 0. Half a cell is added and half
    // the grid taken off sideways, which gives (0, 1.5, -0.5) cells from the offset. The height in
    // `storageSize` is not read, so layers have no limit.
    const Vec3 cell(count % columns, count / (columns * rows), count / columns % rows);
    return offset + scale * (cell + 0.5f - Vec3(columns, 0, rows) / 2.0f);
}

Vec3 StorageGrid::NextPlace(const DropItemAttribute& kind) {
    // Cells only grow, and places handed out earlier are not moved.
    cellSize = glm::max(cellSize, kind.baseScale * kind.colliderScale);
    return GetStoragePoint(cellSize, size, count++, offset);
}

std::vector<Ref<DropItemComponent>> ItemsOfType(std::vector<Ref<DropItemComponent>> items, DropItemType type) {
    std::erase_if(items, [type](Ref<DropItemComponent> item) { return item->attribute->dropItemType != type; });
    return items;
}

Ref<NaturalResourceCollectorComponent> CarrierReadyToDeliver(Ref<Collider> collider) {
    const auto carrier = PlayerCarrier(collider);
    return carrier && !carrier->dropItems.empty() && !carrier->isRelease ? carrier : nullptr;
}

Ref<NaturalResourceCollectorComponent> PlayerCarrier(Ref<Collider> collider) {
    if (collider->Self().tag != Tags::player) return {};
    return RecordOf<NaturalResourceCollectorComponent>(collider->GetSceneObject());
}

Routine PadWatch::Visit(Ref<Collider> pad, Ref<Collider> other, bool isServed, Offer offer, std::string refusal,
                        GameEvent& hub) {
    const Visitor carrier = PlayerCarrier(other);
    // A second step on during the same visit gets an empty routine, so no pair is watched by two
    // sequences.
    if (!carrier || IsOn(pad, carrier)) return {};
    // Listed before the sequence first runs, as its loop would end at once otherwise.
    visits.emplace_back(pad, carrier);
    return StayIE(pad, carrier, isServed, std::move(offer), std::move(refusal), hub);
}

void PadWatch::Leave(Ref<Collider> pad, Ref<Collider> other) {
    if (const Visitor carrier = PlayerCarrier(other)) std::erase(visits, std::pair{pad, carrier});
}

bool PadWatch::IsOn(Ref<Collider> pad, Visitor carrier) const {
    return std::ranges::count(visits, std::pair{pad, carrier}) > 0;
}

Routine PadWatch::StayIE(Ref<Collider> pad, Ref<NaturalResourceCollectorComponent> carrier, bool isServed, Offer offer,
                         std::string refusal, GameEvent& hub) {
    // A hand-over begun at the step on counts as taken, which rules out the refusal for this
    // visit.
    bool hasTaken = isServed, hasSaid = false;
    float stayed = 0;
    const auto isOpen = [&] { return pad && pad->IsEnabled() && pad->Self().IsActiveInHierarchy(); };
    while (carrier && IsOn(pad, carrier) && isOpen()) {
        if (!carrier->isRelease) {
            PadOffer now = offer(carrier);
            if (now.delivery) {
                hasTaken = true;
                co_await std::move(now.delivery);
                // Goes straight back to the loop's checks, since the player may have left during
                // the delivery. That time is not added to `stayed`.
                continue;
            }
            // What he holds stays his, so the pad tells him why rather than seeming not to work.
            // One who only crosses the pad on his way is not stopped by it.
            if (now.isRefused && !hasTaken && !hasSaid && stayed >= REFUSAL_DELAY && !carrier->dropItems.empty()) {
                hub.onShowPopUpUI(PopUpParameter{.text = refusal});
                hasSaid = true;
            }
        }
        co_await NextFrame();
        stayed += TweenSystem::timeInFrame;
    }
    // A pad that was shut under him reports no step off.
    std::erase(visits, std::pair{pad, carrier});
}

}  // namespace Velmora
