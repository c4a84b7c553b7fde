/*
 * Adds miners to the chain behind a porter, in the order in which they join. A miner comes in by
 * touching the porter's trigger or through the getPicman and getPicmanFirst events, and each way
 * ends in Join, which refuses one that is already listed. GetPicManFirst announces a newcomer
 * through getPicman, which also reaches EnforcePorter here. That call stops at Join, because the
 * miner is in the chain by then.
 */
#include "systems/miners/porter_system.h"

#include <algorithm>

#include "ecs/collider_trigger_listener.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/haptics_type.h"
#include "systems/miners/miner_records.h"

namespace Velmora {
namespace {

/// False when the miner is in the chain already.
bool Join(Ref<PorterComponent> porter, Ref<PicManComponent> miner) {
    auto& chain = porter->followingList;
    if (std::ranges::count(chain, miner)) return false;
    // Read before the push below, or the miner would find itself at the back and follow itself.
    SetFollowTarget(*miner, chain.empty() ? porter->owner : chain.back()->owner);
    // The first miner counts as touching the porter from the start, without waiting for its own
    // trigger to report it.
    if (chain.empty()) miner->nearByHumans.push_back(ObjectOf(*porter).Get<EntityComponent>());
    chain.push_back(miner);
    ObjectOf(*miner).layer = Layers::followingMiner;
    miner->headPorter = porter;
    return true;
}

}  // namespace

void PorterSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &PorterSystem::SetupPorter);
    gameEvent->getPicman.Add(this, &PorterSystem::EnforcePorter);
    gameEvent->getPicmanFirst.Add(this, &PorterSystem::GetPicManFirst);
}

void PorterSystem::SetupPorter(Ref<Entity> entity) {
    const auto porter = entity->GetComponent<PorterComponent>();
    if (!porter) return;
    porter->followingList.clear();
    // A listener with an owner is wired already, so a repeated spawn empties the chain without
    // adding a second handler.
    if (!porter->listener || porter->listener->owner) return;
    porter->listener->owner = entity;
    porter->listener->onTriggerEnter.Add(this, &PorterSystem::GetPicMan);
}

void PorterSystem::GetPicMan(Ref<Entity> porterEntity, Ref<Collider> other) {
    if (!other->CompareTag(Tags::miner)) return;
    const auto miner = RecordOf<PicManComponent>(other->GetSceneObject());
    // Joining does not change the state, so a follower can be idle too, and Join turns it away.
    if (miner && miner->state == PicManComponent::State::Idle)
        GetPicManFirst(porterEntity->GetComponent<PorterComponent>(), miner);
}

void PorterSystem::GetPicManFirst(Ref<PorterComponent> porter, Ref<PicManComponent> miner) {
    if (!Join(porter, miner)) return;
    gameEvent->getPicman(porter, miner, false);
    gameEvent->onVibrate(HapticsType::Light);
}

// With isNext set, a miner that really joined also raises onAssignCollector if the porter's
// collector has a stone at that moment.
void PorterSystem::EnforcePorter(Ref<PorterComponent> porter, Ref<PicManComponent> miner, bool isNext) {
    if (!Join(porter, miner) || !isNext) return;
    const auto collector = porter->owner->GetComponent<NaturalResourceCollectorComponent>();
    if (collector && collector->naturalResource) gameEvent->onAssignCollector(collector, collector->naturalResource);
}

}  // namespace Velmora
