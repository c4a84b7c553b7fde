/*
 * Hands luggage over to a ship when the player reaches its release point. Large pieces each get a
 * sequence that walks them in, while the porter gives its own load at once and its loaded miners
 * follow at intervals. These paths meet in ReleaseBuggage, which fills the hold and sends the ship
 * away when it is full. A disabled ship collider stands for a ship that is away, and carriers who
 * arrive meanwhile wait for both collider and room. Miners who have delivered walk on to the
 * despawn point and are removed.
 */
#include "systems/luggage/release_point_system.h"

#include "base/log.h"
#include "engine/physics/rigidbody.h"
#include "model/components/buggage_component.h"
#include "model/components/human_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/porter_component.h"
#include "model/components/release_point_component.h"
#include "model/components/storage_component.h"
#include "model/definitions/buggage_type.h"
#include "model/definitions/ease_definition.h"
#include "model/game_constants.h"
#include "systems/framework/tween_system.h"
#include "systems/luggage/luggage_support.h"
#include "systems/luggage/storage_effects.h"

namespace Velmora {
namespace {

Ref<StorageComponent> HoldOf(Ref<ReleasePointComponent> ship) { return ship->owner->GetComponent<StorageComponent>(); }

Ref<BuggageHolderComponent> HolderOf(Ref<IComponent> carrier) {
    return carrier->owner->GetComponent<BuggageHolderComponent>();
}

/// `axes` has a 0 for an axis that does not count.
Routine WalkToIE(Ref<Entity> walker, Ref<Transform> goal, Vec3 axes = Vec3(1)) {
    const auto move = walker->GetComponent<MoveComponent>();
    const auto way = [=] { return (goal->Position() - walker->transform->Position()) * axes; };
    // Within half a unit counts as arrived. The way is measured again each frame, so a goal that
    // moves is followed.
    while (Length(way()) > 0.5f) {
        move->direction = Normalized(way());
        co_await NextFrame();
    }
    // Or a carrier who has to wait for the ship would walk on into the water.
    move->direction = Vec3(0);
}

Routine AwaitRoomIE(Ref<ReleasePointComponent> ship) {
    while (!ship->collider->IsEnabled() || !HoldOf(ship)->HasRoomFor(1)) co_await NextFrame();
}

}  // namespace

void ReleasePointSystem::SystemSetupBeforeStart() {
    entityManager->Foreach<ReleasePointGroup>([this](ReleasePointGroup& group) {
        group.data1->listener->owner = group.entity;
        group.data1->listener->onTriggerEnter.Add(this, &ReleasePointSystem::OnEnter);
    });
}

void ReleasePointSystem::OnEnter(Ref<Entity> entity, Ref<Collider> other) {
    // A solid collider of the player is ignored, so only its trigger collider starts a release.
    if (!other->CompareTag(Tags::player) || !other->IsTrigger()) return;
    const auto porter = RecordBehind<PorterComponent>(other);
    if (!porter) return Log::Warning("[ReleasePointSystem] PorterComponent is Null.");
    const Ship ship = entity->GetComponent<ReleasePointComponent>();
    if (!HoldOf(ship)->HasRoomFor(1)) return;

    Miners largeCarriers;
    entityManager->Foreach<BuggageGroup>([&](BuggageGroup& group) {
        BuggageComponent& buggage = *group.data1;
        if (buggage.state == BuggageComponent::State::Effect || buggage.buggageType->requirePicman <= 1 ||
            buggage.bringingHolders.empty())
            return;
        // Set before the sequence starts: BuggageIterate then stops steering the piece toward the
        // player, and a second entry does not hand it in again.
        buggage.state = BuggageComponent::State::Effect;
        largeCarriers.insert(largeCarriers.end(), buggage.bringingPicmans.begin(), buggage.bringingPicmans.end());
        StartSequence(PicmanDespawnEffectIE(ship, group.data1));
    });
    ReleasePicmans(ship, porter, std::move(largeCarriers));
}

// The carriers of a large piece leave the chain too, but only that piece's own sequence walks them and hands it in.
void ReleasePointSystem::ReleasePicmans(Ship ship, Ref<PorterComponent> porter, Miners largeCarriers) {
    Miners& chain = porter->followingList;
    for (const Ref<PicManComponent> miner : largeCarriers) std::erase(chain, miner);

    Miners released;
    size_t pieces = HolderOf(porter)->stockingBuggages.size();
    // Goes from the end of the chain while the hold has room for one more piece than counted so
    // far. With room for 3, a porter carrying 1 and miners carrying 1, 0, 1 and 1, the last two
    // are released and the loop stops at 3 pieces. Miners with empty hands stay in the chain.
    for (size_t index = chain.size(); index-- > 0 && HoldOf(ship)->HasRoomFor(pieces + 1);) {
        const size_t carried = HolderOf(chain[index])->stockingBuggages.size();
        if (carried == 0) continue;
        // Inserting at the front keeps the order of the chain although the loop runs backwards.
        released.insert(released.begin(), chain[index]);
        chain.erase(chain.begin() + index);
        pieces += carried;
    }
    // The sequence gets its own copy of the list before the large carriers are added below.
    // Otherwise they would be walked to the ship a second time.
    StartSequence(ReleaseAnimationIE(ship, HolderOf(porter), released));

    released.insert(released.end(), largeCarriers.begin(), largeCarriers.end());
    for (const Ref<PicManComponent> miner : released) {
        miner->owner->sceneObject->layer = Layers::busyMiner;
        // Without a target the miner no longer follows the porter while its sequence walks it to
        // the ship.
        miner->followTarget = {};
        miner->followTargetName.clear();
    }
    if (!released.empty()) gameEvent->onReleasePicmans(ship, porter, released);
}

void ReleasePointSystem::ReleaseBuggage(Holder holder, Buggages buggages, Ship ship, Holder putter) {
    const Ref<StorageComponent> hold = HoldOf(ship);
    gameEvent->onReleaseBuggage(holder, buggages, ship);
    // Asks whether one more piece would fit after these. With room for 3, handing in 3 sends the
    // ship off and handing in 2 does not. The collider test keeps a ship that is already leaving
    // from being sent twice.
    if (!hold->HasRoomFor(buggages.size() + 1) && ship->collider->IsEnabled()) {
        ship->collider->SetEnabled(false);
        StartSequence(ShipFireEffect(ship));
    }
    for (const Ref<BuggageComponent> buggage : buggages)
        hold->storageEffectFunc->OnPutBuggage(hold, buggage, putter, gameEvent);
}

Routine ReleasePointSystem::ReleaseAnimationIE(Ship ship, Holder holder, Miners releasedPicmans) {
    // The exchange empties the holder's list in the same step, so these pieces cannot be handed in
    // again.
    ReleaseBuggage(holder, std::exchange(holder->stockingBuggages, {}), ship, holder);
    for (const Ref<PicManComponent> miner : releasedPicmans) {
        co_await TweenSystem::WaitTime(RELEASE_INTERVAL);
        StartSequence(PicmanDespawnEffectIE(ship, miner));
    }
}

Routine ReleasePointSystem::PicmanDespawnEffectIE(Ship ship, Ref<PicManComponent> miner) {
    miner->owner->transform->SetParent({});
    miner->owner->GetComponent<MoveComponent>()->rigidbody->constraints = BodyConstraints::HeightAndTilt;
    co_await WalkToIE(miner->owner, ship->picManCollectPoint);
    // Room was checked when the player arrived, but others may have filled the hold during the
    // walk.
    co_await AwaitRoomIE(ship);
    const Holder holder = HolderOf(miner);
    ReleaseBuggage(holder, std::exchange(holder->stockingBuggages, {}), ship, holder);
    co_await WalkOffIE(ship, miner->owner);
}

Routine ReleasePointSystem::PicmanDespawnEffectIE(Ship ship, Ref<BuggageComponent> buggage) {
    buggage->owner->transform->SetParent({});
    buggage->collider->SetEnabled(false);
    // Height is left out, since a piece held 0.663 above the goal could never come within 0.5 of
    // it.
    co_await WalkToIE(buggage->owner, ship->picManCollectPoint, Vec3(1, 0, 1));
    co_await AwaitRoomIE(ship);

    // Must come before the lists below are emptied, because holder and putter are read from their
    // first entries.
    ReleaseBuggage(buggage->bringingHolders.front(), {buggage}, ship,
                   HolderOf(buggage->bringingPicmans.front()->headPorter));
    buggage->owner->GetComponent<MoveComponent>()->enable = false;
    buggage->rigidbody->isKinematic = true;
    // Removes the shared piece from each carrier, and leaves bringingHolders empty so that the
    // piece no longer counts as carried.
    for (const Holder carrier : std::exchange(buggage->bringingHolders, {}))
        std::erase(carrier->stockingBuggages, buggage);
    for (const Ref<MoveComponent> move : std::exchange(buggage->bringingPicmansMove, {})) {
        move->rigidbody->isKinematic = false;
        move->enable = true;
    }
    for (const Ref<PicManComponent> miner : std::exchange(buggage->bringingPicmans, {})) {
        // The miners were children of the piece and would otherwise stay attached to it instead of
        // walking off on their own.
        miner->owner->transform->SetParent({});
        miner->state = PicManComponent::State::Effect;
        StartSequence(WalkOffIE(ship, miner->owner));
    }
}

Routine ReleasePointSystem::WalkOffIE(Ship ship, Ref<Entity> miner) {
    miner->GetComponent<HumanComponent>()->colldier->SetEnabled(false);
    miner->GetComponent<MoveComponent>()->rigidbody->constraints = BodyConstraints::Tilt;
    co_await WalkToIE(miner, ship->picManDespawnPoint);
    gameEvent->onRemovedEntity(miner);
}

Routine ReleasePointSystem::ShipFireEffect(Ship ship) {
    const auto sail = [ship](float fromX, float toX, const Curve* ease) {
        // The inner lambda copies its values, as it is still called after sail has returned.
        return TweenSystem::Tween(5, [=](float progress) {
            ship->rendererTransform->SetLocalPosition(Axis::right * Lerp(fromX, toX, ease->Evaluate(progress)));
        });
    };
    co_await sail(0, SHIP_RESPAWN_RANGE, &Eases().easeIn);
    // The cargo is removed while the ship is out at the far end. Emptying the list here also makes
    // room again before the collider comes back on.
    for (const Ref<BuggageComponent> buggage : std::exchange(HoldOf(ship)->stockingBuggages, {}))
        gameEvent->onRemovedEntity(buggage->owner);
    // Starts on the opposite side, so the ship sails on in the same direction and arrives at 0.
    co_await sail(-SHIP_RESPAWN_RANGE, 0, &Eases().easeOut);
    // Comes last, because this is what AwaitRoomIE waits for: carriers hand in only after the ship
    // has returned.
    ship->collider->SetEnabled(true);
}

}  // namespace Velmora
