/*
 * Tracks the stones that lie on each railway and reports when its rails become clear or blocked.
 * Trigger boxes along the track add stones to obstacleObjects, and the removal of a stone takes it
 * out again. isCanOpening latches the clear state, so that the removal of further stones does not
 * announce it twice. The same points also shape the spline that the carts follow.
 */
#include "systems/transport/railway_system.h"

#include "ecs/collider_trigger_listener.h"
#include "engine/animation/spline_container.h"
#include "model/components/natural_resource_component.h"
#include "model/components/railway_component.h"

namespace Velmora {

namespace {

/// Long enough for the physics to have reported the stones that lie on a new railway.
constexpr float surveySeconds = 0.1f;

void GenerateCollider(RailwayComponent& railway) {
    for (const Ref<SceneObject>& point : railway.railwayPoints) {
        // Each point gets its own box, so one stone can touch several and be reported more than
        // once. HitObstacle drops the repeats.
        const auto box = railway.owner->sceneObject->Add<BoxCollider>();
        box->SetCenter(point->LocalPosition() + Axis::up);
        box->SetTrigger(true);
    }
}

void CreateWay(RailwayComponent& railway) {
    if (!railway.splineContainer) return;
    // Knots already in the container would otherwise stay in front of the new ones. The order of
    // the points sets the direction: a forward run goes from the first to the last.
    railway.splineContainer->Clear();
    for (const Ref<SceneObject>& point : railway.railwayPoints)
        railway.splineContainer->AddKnot(point->LocalPosition());
}

}  // namespace

void RailwaySystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &RailwaySystem::OnSpawnedEntity);
    gameEvent->onRemovedEntity.Add(this, &RailwaySystem::CheckObstacle);
    gameEvent->getIsCanOpening.Add(this, &RailwaySystem::GetIsCanOpening);
}

void RailwaySystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto railway = entity->GetComponent<RailwayComponent>();
    if (!railway) return;
    GenerateCollider(*railway);
    railway->triggerListener->owner = entity;
    railway->triggerListener->onTriggerEnter.Add(this, &RailwaySystem::HitObstacle);
    CreateWay(*railway);

    // Rails that are clear from the start see no stone go, and a query may have latched them in silence.
    RunAfter(surveySeconds, [this, railway] {
        // The railway may be gone by the time the delay ends, so it is tested before use.
        if (railway && GetIsCanOpening(railway)) gameEvent->onMinecartLiberation(railway);
    });
}

void RailwaySystem::HitObstacle(Ref<Entity> railwayEntity, Ref<Collider> other) {
    const auto railway = railwayEntity->GetComponent<RailwayComponent>();
    const Ref<SceneObject> stone = other->GetSceneObject();
    // A stone that is out of play will never be announced as removed again.
    if (!RecordOf<NaturalResourceComponent>(stone) || !entityManager->IsInPlay(EntityOf(stone))) return;
    if (std::ranges::count(railway->obstacleObjects, stone) > 0) return;
    railway->obstacleObjects.push_back(stone);
    // Dropping the latch lets LiberateMinecart announce the rails again once the last stone is
    // gone.
    railway->isCanOpening = false;
    gameEvent->onMinecartOperation(railway);
}

void RailwaySystem::CheckObstacle(Ref<Entity> removed) {
    if (!removed->GetComponent<NaturalResourceComponent>()) return;
    // A stone does not know its railway, so every list is searched. Railways that were clear
    // before also reach LiberateMinecart, where the latch keeps them quiet.
    entityManager->Foreach<RailwayGroup>([&](RailwayGroup& group) {
        std::erase(group.data1->obstacleObjects, removed->sceneObject);
        if (group.data1->obstacleObjects.empty()) LiberateMinecart(group.data1);
    });
}

void RailwaySystem::LiberateMinecart(Ref<RailwayComponent> railway) {
    // The exchange returns the old value: false turns to true and is announced, while true stays
    // true and raises nothing.
    if (!std::exchange(railway->isCanOpening, true)) gameEvent->onMinecartLiberation(railway);
}

// Asking changes state: on clear rails it sets the latch without an announcement, and
// LiberateMinecart then stays silent until a new stone arrives and is removed.
bool RailwaySystem::GetIsCanOpening(Ref<RailwayComponent> railway) {
    if (!railway->obstacleObjects.empty()) return false;
    railway->isCanOpening = true;
    return true;
}

}  // namespace Velmora
