/*
 * Moves luggage out of storages into the hands of a porter and the miners behind it. A touch
 * either hands over one piece at a time, after which a sequence serves the followers in turn, or
 * gives one large piece to several free miners together. The lists of storage and holder change at
 * once, while sequences bring the visible object along afterwards, so the checks go by the lists
 * and not by positions. Each update then steers carried large pieces toward the porter who leads
 * their carriers.
 */
#include "systems/luggage/buggage_holder_system.h"

#include "engine/physics/rigidbody.h"
#include "model/components/pic_man_component.h"
#include "model/components/porter_component.h"
#include "model/components/storage_component.h"
#include "model/definitions/buggage_type.h"
#include "model/definitions/ease_definition.h"
#include "systems/framework/tween_system.h"
#include "systems/luggage/luggage_support.h"

namespace Velmora {
namespace {

// With a limit of 3, a holder of 2 pieces has room and a holder of 3 has none. A large piece
// counts as one entry in the list of each of its carriers.
bool HasRoom(const BuggageHolderComponent& holder) {
    return std::ssize(holder.stockingBuggages) < holder.maxStockBuggage;
}

}  // namespace

void BuggageHolderSystem::SetupEvents() { gameEvent->onSpawnedEntity.Add(this, &BuggageHolderSystem::SetupHolder); }

// As each holder arrives rather than once at the start, since miners are hired during play.
void BuggageHolderSystem::SetupHolder(Ref<Entity> entity) {
    const Holder holder = entity->GetComponent<BuggageHolderComponent>();
    if (!holder || !holder->listener) return;
    // RecordBehind finds the entity of a collider through this owner, and gives null as long as it
    // is not set.
    holder->listener->owner = entity;
    // An entity that is announced a second time would otherwise be subscribed twice and take
    // luggage twice per touch.
    holder->listener->onTriggerEnter.RemoveAll(this);
    holder->listener->onTriggerEnter.Add(this, &BuggageHolderSystem::OnTouch);
}

void BuggageHolderSystem::OnUpdate(float) {
    entityManager->Foreach<BuggageGroup>(this, &BuggageHolderSystem::BuggageIterate);
}

void BuggageHolderSystem::OnTouch(Ref<Entity> entity, Ref<Collider> other) {
    const Holder holder = entity->GetComponent<BuggageHolderComponent>();
    if (!holder || !holder->canGetFromStorage) return;
    const Storage storage = RecordBehind<StorageComponent>(other);
    // The test for an empty list must stay ahead of front() below, and it is also what GetBuggage
    // and TryGetLargeBuggage rely on.
    if (!storage || storage->onlyPutable || storage->stockingBuggages.empty()) return;

    // A piece that needs two or more miners is taken by a group or not at all. For the others, a
    // holder with full hands still starts the round of its followers, so the miners can be loaded
    // while the porter carries its maximum.
    if (storage->stockingBuggages.front()->buggageType->requirePicman >= 2)
        TryGetLargeBuggage(holder, storage);
    else if (HasRoom(*holder))
        GetBuggage(holder, storage);
    else
        GetBuggage_PicMans(holder, storage);
}

// Expects a storage that is not empty and a holder with room. It checks neither, so a new caller
// has to do so first.
void BuggageHolderSystem::GetBuggage(Holder holder, Storage storage) {
    const Ref<BuggageComponent> buggage = storage->stockingBuggages.back();
    storage->stockingBuggages.pop_back();
    holder->stockingBuggages.push_back(buggage);
    buggage->collider->SetEnabled(false);
    StartSequence(GetBuggageIE(holder, buggage));
    gameEvent->getBuggage(holder, buggage, storage);
    // For a porter this starts the followers' round. A holder without a PorterComponent gets
    // nothing from this call, which is what ends the recursion when a miner takes a piece.
    GetBuggage_PicMans(holder, storage);
}

void BuggageHolderSystem::GetBuggage_PicMans(Holder holder, Storage storage) {
    if (const auto porter = holder->owner->GetComponent<PorterComponent>())
        StartSequence(GetBuggagePicMansIE(porter, storage));
}

Routine BuggageHolderSystem::GetBuggagePicMansIE(Ref<PorterComponent> porter, Storage storage) {
    bool hasFoundFree = false;
    // The size is read anew on each pass, since the list can shrink during the wait, for example
    // when ReleasePicmans takes miners out.
    for (size_t index = 0; index < porter->followingList.size(); ++index) {
        const Holder holder = porter->followingList[index]->owner->GetComponent<BuggageHolderComponent>();
        if (!holder) continue;
        // The flag stays set from the first empty-handed miner on. With loads of 1, 0 and 1 and a
        // limit of 2, the first miner is passed over without a pause, and the second and third get
        // a piece each if the storage has two.
        hasFoundFree |= holder->stockingBuggages.empty();
        if (!hasFoundFree) continue;
        co_await TweenSystem::WaitTime(GETEFFECT_INTERVAL);
        // Room and stock are tested after the wait, because other touches and sequences can change
        // both meanwhile. A full miner is only skipped, but an empty storage ends the round.
        if (!HasRoom(*holder)) continue;
        if (storage->stockingBuggages.empty()) co_return;
        GetBuggage(holder, storage);
    }
}

Routine BuggageHolderSystem::GetBuggageIE(Holder getter, Ref<BuggageComponent> buggage) {
    const Ref<Transform> piece = buggage->owner->transform;
    piece->SetParent(getter->stockingPoint);
    co_await TweenSystem::Tween(1, [=](float progress) {
        // Both positions are read on each step, so the piece homes in on a stocking point that
        // moves with its holder.
        piece->SetPosition(
            SlerpVectors(piece->Position(), getter->stockingPoint->Position(), Eases().easeInOut.Evaluate(progress)));
    });
}

// All or nothing: with a requirement of 3 and two free followers it returns false before any list
// has changed. The storage must not be empty.
bool BuggageHolderSystem::TryGetLargeBuggage(Holder holder, Storage storage) {
    const Ref<PorterComponent> porter = holder->owner->GetComponent<PorterComponent>();
    const Ref<BuggageComponent> buggage = storage->stockingBuggages.back();
    const int carriers = buggage->buggageType->requirePicman;
    if (!holder->canGetFromStorage || !porter || porter->FollowingFreePicmanCount() < carriers) return false;

    // All three lists come from the holders, so that they always name the same miners.
    buggage->bringingHolders = porter->GetFollowingFreeHolders(carriers);
    buggage->bringingPicmans.clear();
    buggage->bringingPicmansMove.clear();
    for (const Holder carrier : buggage->bringingHolders) {
        buggage->bringingPicmans.push_back(carrier->owner->GetComponent<PicManComponent>());
        buggage->bringingPicmansMove.push_back(carrier->owner->GetComponent<MoveComponent>());
        // Three carriers hold three entries for one and the same object. PicmanDespawnEffectIE in
        // the release point system erases them again when the piece is handed in.
        carrier->stockingBuggages.push_back(buggage);
    }
    // The piece is still in the storage's list while listeners run, and pop_back below removes
    // whatever is last, so a listener must not change that list.
    gameEvent->getLargeBuggage(buggage, storage);
    StartSequence(GetLargeBuggageEffectIE(buggage));
    storage->stockingBuggages.pop_back();
    return true;
}

Routine BuggageHolderSystem::GetLargeBuggageEffectIE(Ref<BuggageComponent> buggage) {
    const Ref<Transform> piece = buggage->owner->transform;
    const Vec3 start = piece->Position();
    Vec3 sum{0};
    for (const Ref<PicManComponent> miner : buggage->bringingPicmans) sum += miner->owner->transform->Position();
    // The goal is the middle of the carriers with the height replaced: carriers at x 0, 2 and 4
    // give x 2. The division needs at least one carrier.
    const Vec3 end = WithY(sum / static_cast<float>(buggage->bringingPicmans.size()), LARGEBUGGAGE_BRINGOFFSET_Y);
    co_await TweenSystem::Tween(
        1, [=](float progress) { piece->SetPosition(Lerp(start, end, Eases().easeOut.Evaluate(progress))); });

    // BuggageIterate skips a piece whose MoveComponent is off, so the piece starts walking only
    // once it has arrived between its carriers.
    buggage->owner->GetComponent<MoveComponent>()->enable = true;
    buggage->rigidbody->isKinematic = false;
    // As children of the piece, the miners are moved along by it.
    for (const Ref<PicManComponent> miner : buggage->bringingPicmans) miner->owner->transform->SetParent(piece);
}

void BuggageHolderSystem::BuggageIterate(BuggageGroup& group) {
    const BuggageComponent& buggage = *group.data1;
    // A piece on its way to a ship is steered by the release point.
    if (!group.data2->enable || buggage.bringingHolders.empty() || buggage.state == BuggageComponent::State::Effect)
        return;
    const Vec3 toPlayer =
        buggage.bringingPicmans.front()->headPorter->owner->transform->Position() - group.entity->transform->Position();
    // Squared lengths are compared, so the piece stops at twice the root of its collider's x
    // scale: 2 units for a scale of 1, 4 units for a scale of 4.
    const bool isNear = SqrLength(toPlayer) <= 4 * buggage.buggageType->colliderScale.x;
    group.data2->direction = isNear ? Vec3(0) : WithY(Normalized(toPlayer), 0);
}

}  // namespace Velmora
