/*
 * Brings a piece of luggage to its place on a storage through coroutines, in one of three ways.
 * The table and the belt add a piece to stockingBuggages only when its move has ended, whereas the
 * release point adds it first and moves it afterwards. The belt keeps its own list of riding
 * pieces, advances them from OnUpdate, and passes each one on to the routine that the table uses
 * too.
 */
#include "systems/luggage/storage_effects.h"

#include "engine/render/mesh_renderer.h"
#include "model/components/buggage_component.h"
#include "model/components/storage_component.h"
#include "model/definitions/buggage_type.h"
#include "model/definitions/ease_definition.h"
#include "systems/framework/tween_system.h"
#include "systems/luggage/luggage_support.h"

namespace Velmora {
namespace {

using Storage = Ref<StorageComponent>;
using Buggage = Ref<BuggageComponent>;

/// Without an index it heads for whichever slot is next at each moment: slots are not reserved.
Routine MoveToSlotIE(Storage storage, Buggage buggage, std::optional<size_t> index) {
    const Ref<Transform> piece = buggage->owner->transform;
    // The slots must not be empty: at(0) needs a first one, and the size() - 1 below would wrap
    // round on an empty list.
    piece->SetParent(storage->stockingPoints.at(0)->Parent());
    co_await TweenSystem::Tween(1, [=](float progress) {
        // Worked out anew on each tick, so the target shifts when another piece is stored
        // meanwhile. With 4 slots and 6 stored pieces, min(6, 3) gives 3: any surplus shares the
        // last slot.
        const size_t slot =
            std::min(index.value_or(storage->stockingBuggages.size()), storage->stockingPoints.size() - 1);
        Approach(piece, storage->stockingPoints[slot]->Position(), Eases().easeInOut.Evaluate(progress));
    });
}

Routine PutBuggageToTable(Storage storage, Buggage buggage) {
    while (storage->state == StorageComponent::State::animated) co_await NextFrame();
    co_await MoveToSlotIE(storage, buggage, std::nullopt);
    // Stored only on arrival, so two pieces moving at once aim at the same slot until the first is
    // counted.
    storage->stockingBuggages.push_back(buggage);
}

Routine BuggageSpawnEffect(Storage storage, Buggage buggage) {
    const Ref<Transform> piece = buggage->owner->transform;
    piece->SetPosition(storage->owner->transform->Position() + Axis::up * 2.0f);
    const Vec3 baseScale = piece->LocalScale();
    co_await TweenSystem::Tween(0.5f, [=](float progress) {
        // A curve value of 0.5 gives the base scale, and 1 or more gives twice that.
        piece->SetLocalScale(baseScale * 2.0f * Clamp01(Eases().bouncingCurve.Evaluate(progress)));
    });
    co_await PutBuggageToTable(storage, buggage);
}

Routine BuggagePutEffect(Storage storage, Buggage buggage, size_t index) {
    co_await MoveToSlotIE(storage, buggage, index);
    // The collider comes on only once the piece has reached its slot.
    buggage->collider->SetEnabled(true);
}

}  // namespace

void StorageFunc_Table::OnPutBuggage(Storage storage, Buggage buggage, Ref<BuggageHolderComponent>,
                                     Ref<GameEvent> gameEvent) {
    gameEvent->onTweenActivate(nullptr, BuggageSpawnEffect(storage, buggage));
}

void StorageFunc_ReleasePoint::OnPutBuggage(Storage storage, Buggage buggage, Ref<BuggageHolderComponent>,
                                            Ref<GameEvent> gameEvent) {
    // Added before the index is taken, so the third piece gets index 2 and keeps it, even if more
    // arrive during its move.
    storage->stockingBuggages.push_back(buggage);
    gameEvent->onTweenActivate(nullptr, BuggagePutEffect(storage, buggage, storage->stockingBuggages.size() - 1));
}

void StorageFunc_BeltConveyor::Describe(Fields& fields) {
    fields("conveyorRenderers", conveyorRenderers)("beltMoveSpeed", beltMoveSpeed);
}

void StorageFunc_BeltConveyor::Validate(std::vector<std::string>& problems) {
    // OnPutBuggage aims at the segment before the last; with a single segment that index would be
    // -1.
    if (conveyorRenderers.size() < 2) problems.push_back("a belt needs at least two segments");
}

Vec3 StorageFunc_BeltConveyor::AboveSegment(int index, float halfHeight) const {
    return conveyorRenderers.at(index)->Self().Position() + Axis::up * (halfHeight + BUGGAGE_ONBELT_OFFSET);
}

void StorageFunc_BeltConveyor::OnPutBuggage(Storage, Buggage buggage, Ref<BuggageHolderComponent>, Ref<GameEvent>) {
    const float halfHeight = buggage->collider->Bounds().extents.y;
    const int last = static_cast<int>(conveyorRenderers.size()) - 1;
    buggage->owner->transform->SetPosition(AboveSegment(last, halfHeight));
    // With 4 segments a piece starts on 3 and heads for 2.
    bringingBuggages.push_back({buggage, last - 1, AboveSegment(last - 1, halfHeight)});
}

void StorageFunc_BeltConveyor::OnUpdate(Storage storage, Ref<GameEvent> gameEvent, float deltaTime) {
    if (!storage->HasRoomFor(1)) return;
    BringingBuggagesUpdate(storage, gameEvent, deltaTime);
    RendererUpdate(deltaTime);
}

void StorageFunc_BeltConveyor::BringingBuggagesUpdate(Storage storage, Ref<GameEvent> gameEvent, float deltaTime) {
    for (BringingBuggageInfo& riding : bringingBuggages) {
        Transform& piece = *riding.buggage->owner->transform;
        piece.SetPosition(MoveTowards(piece.Position(), riding.nextPosition,
                                      deltaTime * BUGGAGE_ONBELT_MOVESPEEDBASE * beltMoveSpeed));
        // The next target is set a little before arrival, so the piece does not halt at each
        // segment. Index 0 is never passed.
        if (riding.nextIndex > 0 && Distance(piece.Position(), riding.nextPosition) <= 0.25f)
            riding.nextPosition = AboveSegment(--riding.nextIndex, riding.buggage->buggageType->colliderScale.y * 0.5f);
    }
    // Runs backwards, so that erasing an entry does not shift those still to be visited. A piece
    // leaves as soon as it is bound for segment 0, and the move to the slot covers the rest.
    for (size_t index = bringingBuggages.size(); index-- > 0;) {
        if (bringingBuggages[index].nextIndex != 0) continue;
        gameEvent->onTweenActivate(nullptr, PutBuggageToTable(storage, bringingBuggages[index].buggage));
        bringingBuggages.erase(bringingBuggages.begin() + index);
    }
}

void StorageFunc_BeltConveyor::RendererUpdate(float deltaTime) {
    offset = Repeat(offset - beltMoveSpeed * deltaTime, 1);
    for (const Ref<MeshRenderer> segment : conveyorRenderers) segment->properties.SetFloat("_Offset", offset);
}

}  // namespace Velmora
