/*
 * Trigger events keep a list of the stones in reach, and while isUpdate is true the nearest of
 * them is chosen once per frame, stored in nearResource and marked with the arrow. Other systems
 * get that stored choice through getNearResource, which also freezes it until
 * onFinishPlayerCollect arrives. A stone leaves the list by trigger exit, by being too far away in
 * the frame update, or by removal of its entity. Offers to the miners are made on entering, not in
 * the frame update.
 */
#include "systems/mining/collector_collider_system.h"

#include "ecs/collider_trigger_listener.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/porter_component.h"
#include "model/game_constants.h"
#include "model/resources_data.h"

namespace Velmora {
namespace {

/// A stone this far away has left the reach without an exit.
constexpr float farDistance = 5;
/// With more stones than this in reach, only close ones are offered to the miners.
constexpr size_t fewStones = 2;

// The tag is checked first, so a collider without it gives null and no component is looked up.
Ref<NaturalResourceComponent> StoneOf(Ref<Collider> collider) {
    return collider->CompareTag(Tags::stone) ? RecordOf<NaturalResourceComponent>(collider->GetSceneObject()) : nullptr;
}

float DistanceBetween(const IComponent& a, const IComponent& b) {
    return Distance(a.owner->transform->Position(), b.owner->transform->Position());
}

// One collector at one assign point is enough.
bool IsWorkedByMiners(const NaturalResourceComponent& stone) {
    return std::ranges::any_of(stone.assignPoints, [](const auto& point) { return !point->collectors.empty(); });
}

}  // namespace

void CollectorColliderSystem::SetupEvents() {
    gameEvent->getNearResource.Add(this, &CollectorColliderSystem::GetNearNaturalResourceComponent);
    gameEvent->onRemovedEntity.Add(this, &CollectorColliderSystem::RemoveCollectResource);
    gameEvent->onSpawnedEntity.Add(this, &CollectorColliderSystem::OnSpawnedEntity);
    gameEvent->onPlayerCollect.Add(this, [this](Ref<NaturalResourceCollectorComponent>, Stone) { isUpdate = false; });
    gameEvent->onFinishPlayerCollect.Add(this, [this] { isUpdate = true; });
}

void CollectorColliderSystem::OnUpdate(float /*deltaTime*/) {
    if (isUpdate) entityManager->Foreach<CollectorColliderGroup>(this, &CollectorColliderSystem::UpdateNearResource);
}

void CollectorColliderSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto reach = entity->GetComponent<CollectorColliderComponent>();
    if (!reach) return;
    reach->listener->owner = entity;
    reach->listener->onTriggerEnter.Add(this, &CollectorColliderSystem::InNaturalResource);
    reach->listener->onTriggerExit.Add(this, &CollectorColliderSystem::OutNaturalResource);
}

void CollectorColliderSystem::InNaturalResource(Ref<Entity> entity, Ref<Collider> other) {
    const Stone stone = StoneOf(other);
    const auto collector = entity->GetComponent<NaturalResourceCollectorComponent>();
    if (!stone || !collector) return;
    std::vector<Stone>& inReach = entity->GetComponent<CollectorColliderComponent>()->HitResourceList;
    // A stone that is already listed is neither added twice nor offered to the miners again.
    if (std::ranges::count(inReach, stone) > 0) return;
    inReach.push_back(stone);

    const auto porter = entity->GetComponent<PorterComponent>();
    // Without a porter, or with nobody following, the stone is listed for the player but not
    // offered.
    if (!porter || porter->followingList.empty()) return;
    // The stone just added is counted. With one stone listed before, the size is now 2 and the
    // offer goes out at any distance; with two listed before it is 3, and the stone must be closer
    // than assignRange.
    if (inReach.size() > fewStones && DistanceBetween(*collector, *stone) >= Tuning().assignRange) return;
    gameEvent->onAssignCollector(collector, stone);
}

// nearResource is left alone here. The next UpdateNearResource replaces it, or clears it once the
// list is empty.
void CollectorColliderSystem::OutNaturalResource(Ref<Entity> entity, Ref<Collider> other) {
    if (const Stone stone = StoneOf(other))
        std::erase(entity->GetComponent<CollectorColliderComponent>()->HitResourceList, stone);
}

void CollectorColliderSystem::UpdateNearResource(CollectorColliderGroup& group) {
    CollectorColliderComponent& reach = *group.data1;
    if (reach.HitResourceList.empty()) {
        gameEvent->onRemoveAssignArrow();
        reach.nearResource = nullptr;
        return;
    }
    const Stone nearest = CompareNearNaturalResource(reach);
    // An unchanged choice ends here, so the arrow is not taken down and built again in each frame.
    if (!nearest || nearest == reach.nearResource) return;
    reach.nearResource = nearest;
    PointArrowAt(nearest);
}

CollectorColliderSystem::Stone CollectorColliderSystem::CompareNearNaturalResource(CollectorColliderComponent& reach) {
    Stone nearest;
    // A stone at 1000 or beyond is never chosen. Of two equally near stones the one listed first
    // wins, because only a smaller distance replaces the best.
    float best = 1000;
    std::vector<Stone> farStones;
    for (const Stone& stone : reach.HitResourceList) {
        const float distance = DistanceBetween(*stone, reach);
        if (distance >= farDistance) farStones.push_back(stone);
        if (distance >= best) continue;
        best = distance;
        nearest = stone;
    }
    // Erasing waits until the search is over, since it would invalidate the iterators of the loop
    // above.
    for (const Stone& stone : farStones) {
        std::erase(reach.HitResourceList, stone);
        if (IsWorkedByMiners(*stone)) break;
        stone->state = NaturalResourceComponent::State::Idle;
    }
    return nearest;
}

// Without a chosen stone the result is empty and the choosing goes on. With one, isUpdate goes
// false, so the caller's stone stays the chosen one while it is mined.
CollectorColliderSystem::Stone CollectorColliderSystem::GetNearNaturalResourceComponent(Ref<Entity> entity) {
    const auto reach = entity->GetComponent<CollectorColliderComponent>();
    if (!reach || !reach->nearResource) return {};
    PointArrowAt(reach->nearResource);
    isUpdate = false;
    return reach->nearResource;
}

void CollectorColliderSystem::RemoveCollectResource(Ref<Entity> entity) {
    const Stone stone = entity ? entity->GetComponent<NaturalResourceComponent>() : nullptr;
    if (!stone) return;
    entityManager->Foreach<CollectorColliderGroup>([&](CollectorColliderGroup& group) {
        // Checked apart from the list, because a stone can have left the list by an exit and still
        // be the stored choice.
        if (group.data1->nearResource == stone) group.data1->nearResource = nullptr;
        if (std::erase(group.data1->HitResourceList, stone) > 0) gameEvent->onRemoveAssignArrow();
    });
}

void CollectorColliderSystem::PointArrowAt(Stone stone) {
    gameEvent->onRemoveAssignArrow();
    gameEvent->onGenerateAssignArrow(stone->owner->transform);
}

}  // namespace Velmora
