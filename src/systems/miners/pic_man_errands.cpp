// What takes a miner out of the chain: a stone to mine, or the walk home.
#include <algorithm>

#include "base/log.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/natural_resource_component.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"
#include "systems/miners/miner_records.h"
#include "systems/miners/pic_man_system.h"
#include "views/world/stone_animator.h"

namespace Velmora {
namespace {

// Arrival on a complete path means standing within this distance of the spot. HasArrived also asks
// that no more than this is left of a partial path.
constexpr float miningDistance = 0.1f;
/// A spot that lies just off the walkable ground is worked from the end of the path.
constexpr float leaningDistance = 0.6f;

bool HasArrived(const NavAgent& agent, Vec3 spot) {
    const float distance = Length(WithY(spot - agent.Self().Position(), 0));
    return distance <= miningDistance || (distance <= leaningDistance && agent.PathStatus() == NavPathStatus::Partial &&
                                          agent.RemainingDistance() <= miningDistance);
}

void StartMining(PicManComponent& miner, NaturalResourceCollectorComponent& collector,
                 NaturalResourceComponent& stone) {
    SceneObject& body = ObjectOf(miner);
    miner.state = PicManComponent::State::Collect;
    // The stone's position is taken at the miner's own height, so the body turns toward it without
    // tilting up or down.
    body.LookAt(WithY(ObjectOf(stone).Position(), body.Position().y));
    // Without turning speed the agent cannot swing the body away from the stone. SetupPicMan
    // restores the value.
    miner.navMeshAgent->angularSpeed = 0;
    HumanOf(miner).animator->SetBool("IsMining", true);
    collector.isCollecting = true;
    if (stone.stoneAnimator) stone.stoneAnimator->FinishPredictAnimation();
}

}  // namespace

void PicManSystem::StateChange_CollectResource(Ref<NaturalResourceComponent> stone) {
    for (const Ref<MinionAssignPointComponent>& point : stone->assignPoints) {
        // The call to front() below needs at least one miner in the list.
        if (point->collectMinions.empty()) continue;
        for (const Ref<PicManComponent>& miner : point->collectMinions) {
            ObjectOf(*miner).layer = Layers::busyMiner;
            MoveComponent& move = MoveOf(*miner);
            move.targetPosition = ObjectOf(*stone).Position();
            move.direction = move.rigidbody->angularVelocity = Vec3{0};
            move.rigidbody->isKinematic = true;
            move.fixLocation = true;
            StartSequence(MinionCollectResourceEffectChangeIE(miner, stone, point));

            // PicManMove steers miners in Idle and SingleBring, so this state keeps the following
            // code from pulling the miner off its way to the stone.
            miner->state = PicManComponent::State::Effect;
            miner->nearByHumans.clear();
            if (!miner->headPorter) continue;
            // The miner leaves the chain but keeps headPorter, and its target becomes the porter's
            // owner instead of the miner that walked ahead of it.
            std::erase(miner->headPorter->followingList, miner);
            SetFollowTarget(*miner, miner->headPorter->owner);
        }
        // Closes the gaps after all miners of the point have left. In a chain A, B, C with B sent
        // to the stone, C now follows A.
        if (const auto porter = point->collectMinions.front()->headPorter) ReSetupFollowingPicmans(porter);
    }
}

// Walks one miner to its point and starts the mining there. The references are taken by value, so
// they live in the coroutine across its waits. The walk ends without mining if the point no longer
// lists the miner, the collector loses its release point, the miner's object becomes inactive or
// the agent is disabled.
Routine PicManSystem::MinionCollectResourceEffectChangeIE(Ref<PicManComponent> miner,
                                                          Ref<NaturalResourceComponent> stone,
                                                          Ref<MinionAssignPointComponent> point) {
    // A miner can be called off and sent to another stone between two steps, and this walk must then let go of it.
    const auto isStillAssigned = [&] { return point && std::ranges::count(point->collectMinions, miner) > 0; };
    if (!isStillAssigned()) co_return;

    const auto collector = miner->owner->GetComponent<NaturalResourceCollectorComponent>();
    const Ref<NavAgent> agent = miner->navMeshAgent;
    if (agent->PathStatus() == NavPathStatus::Invalid) {
        co_await NextFrame();
        // The assignment may have changed during the frame just waited, so it is tested again
        // before the agent is touched.
        if (!isStillAssigned()) co_return;
    } else {
        agent->SetEnabled(true);
        agent->speed = Tuning().minerApproachSpeed;
    }
    agent->isStopped = false;
    // The stopping distance that SetupPicMan sets for following could halt the agent before it is
    // close enough for HasArrived.
    agent->stoppingDistance = 0;

    while (isStillAssigned() && collector->releasePoint) {
        if (!ObjectOf(*miner).IsActiveInHierarchy()) {
            Log::Warning("PicManApproachIE was force quited : {} : {}", ObjectOf(*point).name, ObjectOf(*miner).name);
            co_return;
        }
        if (!agent->IsEnabled()) co_return;
        const Vec3 spot = ObjectOf(*point).Position();
        agent->SetDestination(spot);
        if (HasArrived(*agent, spot)) {
            StartMining(*miner, *collector, *stone);
            co_return;
        }
        co_await NextFrame();
    }
}

void PicManSystem::PicmanReturnHouse(Ref<PicManComponent> miner, Ref<Transform> collectPoint, Ref<Transform>) {
    StartSequence(PicmanDespawnEffectIE(miner, collectPoint));
}

// Walks a miner home, with two endings. Within MINION_RETURNPOINT_ERROR of the collect point it
// raises onResetMinion, and SetupPicMan makes the miner idle again. If PICMAN_FORCEDESPAWNTIME
// runs out first, the entity is removed.
Routine PicManSystem::PicmanDespawnEffectIE(Ref<PicManComponent> miner, Ref<Transform> collectPoint) {
    const auto move = miner->owner->GetComponent<MoveComponent>();
    const Ref<SceneObject> body = miner->owner->sceneObject;
    const Ref<NavAgent> agent = miner->navMeshAgent;
    agent->SetEnabled(true);
    co_await NextFrame();

    // Left in the chain, the miner would be steered back to the one in front on every frame.
    if (const auto porter = miner->headPorter) {
        std::erase(porter->followingList, miner);
        ReSetupFollowingPicmans(porter);
    }
    // With no target, PicManMove_Single sets no destination of its own, so the one chosen below
    // stays in force.
    SetFollowTarget(*miner, nullptr);
    agent->speed = move->baseSpeed * MINION_RETURNHOUSE_SPEED;
    agent->angularSpeed *= MINION_RETURNHOUSE_SPEED;
    agent->stoppingDistance = 0;
    agent->isStopped = false;
    HoldMover(*move);

    // The destination is set once, so it has to wait until the agent stands on the mesh. Time
    // spent here does not count toward the forced removal.
    while (!agent->IsOnNavMesh()) {
        if (!body->IsActiveInHierarchy()) {
            Log::Warning("PicmanDespawnEffectIE was force quited : {}", body->name);
            co_return;
        }
        Log::Warning("[WARNING] {}is not in Ground.", body->name);
        co_await NextFrame();
    }
    agent->SetDestination(collectPoint->Position());
    HumanOf(*miner).animator->SetBool("IsMining", false);
    HumanOf(*miner).animator->Play("JoyfulJump");

    for (float timer = 0; timer < PICMAN_FORCEDESPAWNTIME; timer += TweenSystem::timeInFrame) {
        if (Distance(body->Position(), collectPoint->Position()) <= MINION_RETURNPOINT_ERROR) {
            agent->SetEnabled(false);
            move->rigidbody->isKinematic = true;
            HoldMover(*move);
            // Raised after the agent and body are put to rest, because SetupPicMan enables the
            // agent again. In the reverse order, these lines would undo the reset.
            gameEvent->onResetMinion(miner);
            co_return;
        }
        co_await NextFrame();
    }
    co_await NextFrame();
    gameEvent->onRemovedEntity(miner->owner);
}

}  // namespace Velmora
