/*
 * Prepares miners and steers those that follow someone. A spawn or a reset runs SetupPicMan, which
 * leaves the miner idle and without a target until a chain gives it one. OnUpdate then moves idle
 * and SingleBring miners toward followTarget, frame by frame. The trigger handlers keep
 * nearByHumans, which tells the steering whether the target is already being touched.
 * ReSetupFollowingPicmans relinks targets and nearByHumans along a porter's list, so the order of
 * that list is the order of walking.
 */
#include "systems/miners/pic_man_system.h"

#include <algorithm>

#include "ecs/collider_trigger_listener.h"
#include "model/resources_data.h"
#include "systems/miners/miner_records.h"

namespace Velmora {
namespace {

using State = PicManComponent::State;

/// Turns an agent's speed into the pace of the walk clip.
constexpr float walkClipRatio = 0.66f;

float WidthOf(const PicManComponent& miner) { return miner.collider->Bounds().Size().x; }

/// The collider's entity component when it belongs to the one whom the miner follows.
Ref<EntityComponent> AsFollowTarget(const PicManComponent& miner, const Collider& other) {
    if (!other.CompareTag(Tags::miner) && !other.CompareTag(Tags::player)) return {};
    const auto human = other.Self().Get<EntityComponent>();
    // In a chain A, B, C, the trigger of C accepts B and ignores A, although both are miners.
    return human && human->owner == miner.followTarget ? human : nullptr;
}

void AddNearByHumanCount(Ref<Entity> owner, Ref<Collider> other) {
    PicManComponent& miner = *owner->GetComponent<PicManComponent>();
    const auto human = AsFollowTarget(miner, *other);
    // The target can be in the list before its trigger fires, since joining a chain and relinking
    // both write it there directly. The count prevents a second entry.
    if (human && !std::ranges::count(miner.nearByHumans, human)) miner.nearByHumans.push_back(human);
}

void DeleteNearByHumanCount(Ref<Entity> owner, Ref<Collider> other) {
    PicManComponent& miner = *owner->GetComponent<PicManComponent>();
    if (const auto human = AsFollowTarget(miner, *other)) std::erase(miner.nearByHumans, human);
}

void PicManMove_Single(PicManComponent& miner) {
    NavAgent& agent = *miner.navMeshAgent;
    if (!agent.IsOnNavMesh()) return;
    // Without a target the agent is merely kept running, which lets a destination set elsewhere,
    // such as the walk home, play out.
    if (!miner.followTarget) {
        agent.isStopped = false;
        return;
    }

    const Vec3 position = ObjectOf(miner).Position();
    const Vec3 target = miner.followTarget->transform->Position();
    const float width = WidthOf(miner);
    // One body width is near enough. With a width of 1, a target 0.8 away stops the agent, while
    // one 1.2 away goes on to the checks below.
    if (Distance(position, target) < width) {
        agent.isStopped = true;
        return;
    }

    auto& nearBy = miner.nearByHumans;
    bool isTouchingTarget = false;
    for (size_t index = nearBy.size(); index-- > 0;) {
        if (!nearBy[index] || Distance(position, nearBy[index]->Self().Position()) >= width) {
            nearBy.erase(nearBy.begin() + index);
            // At most one stale entry is dropped per frame. The agent keeps its present course,
            // and steering resumes next frame with the shorter list.
            return;
        }
        isTouchingTarget |= nearBy[index]->Self().name == miner.followTargetName;
    }
    agent.isStopped = false;
    // While the target is touched the agent keeps its last destination, and a new one is set once
    // contact is lost.
    if (!isTouchingTarget) agent.SetDestination(target);
}

}  // namespace

void PicManSystem::SetupEvents() {
    gameEvent->onReleasePicmans.Add(
        this, [](Ref<ReleasePointComponent>, Ref<PorterComponent> porter, const std::vector<Ref<PicManComponent>>&) {
            ReSetupFollowingPicmans(porter);
        });
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        if (const auto miner = entity->GetComponent<PicManComponent>()) SetupPicMan(miner);
    });
    gameEvent->onStartCollectResource.Add(this, &PicManSystem::StateChange_CollectResource);
    gameEvent->onMinionReturnHouse.Add(this, &PicManSystem::PicmanReturnHouse);
    gameEvent->onResetMinion.Add(this, &PicManSystem::SetupPicMan);
}

void PicManSystem::OnUpdate(float) { entityManager->Foreach<PicManGroup>(this, &PicManSystem::PicManMove); }

// Runs at spawn and again whenever onResetMinion is raised, so it must bear repeating. The values
// are set outright, not adjusted, while baseSpeed and the trigger handlers are guarded to be set
// up once.
void PicManSystem::SetupPicMan(Ref<PicManComponent> miner) {
    NavAgent& agent = *miner->navMeshAgent;
    // Later the agent may be holding the acceleration of a miner out of sight.
    if (miner->baseSpeed == 0) miner->baseSpeed = agent.acceleration;

    SetFollowTarget(*miner, nullptr);
    miner->nearByHumans.clear();
    miner->headPorter = nullptr;
    miner->collider->SetEnabled(true);
    miner->state = State::Idle;
    ObjectOf(*miner).layer = Layers::idleMiner;

    HumanComponent& human = HumanOf(*miner);
    human.colldier->SetEnabled(true);
    human.animator->SetBool("IsMining", false);

    MoveComponent& move = MoveOf(*miner);
    ReleaseMover(move);
    // StateChange_CollectResource sets this flag when it sends the miner to a stone.
    move.fixLocation = false;

    agent.SetEnabled(true);
    agent.stoppingDistance = Tuning().picManFollowingStopDistance;
    agent.angularSpeed = Tuning().picManAngularSpeed;
    agent.speed = Tuning().minerBaseSpeed;
    // Holds until the next PicManMove, which chooses the acceleration by whether the miner is in
    // view.
    agent.acceleration = move.baseSpeed;

    // A listener with an owner has its handlers already. Adding them on each reset would run them
    // several times per contact.
    if (miner->listener->owner) return;
    miner->listener->owner = miner->owner;
    miner->listener->onTriggerEnter.Add(this, &AddNearByHumanCount);
    miner->listener->onTriggerExit.Add(this, &DeleteNearByHumanCount);
}

void PicManSystem::PicManMove(PicManGroup& group) {
    PicManComponent& miner = *group.data1;
    NavAgent& agent = *miner.navMeshAgent;
    if (agent.IsEnabled()) {
        const bool isInView = gameEvent->onIsAngleOfView(ObjectOf(miner).Position());
        agent.acceleration = isInView ? miner.baseSpeed : Tuning().picManOutCameraViewSpeed;
        // An agent speed of 1 gives 0.66, and a speed of 2 gives 1.32, which is cut to 1.
        group.data2->currentMoveSpeed = Clamp01(Length(agent.velocity) * walkClipRatio);
    }
    if (miner.state == State::Idle || miner.state == State::SingleBring) PicManMove_Single(miner);
}

// Makes each miner follow the one before it in the list, and the first follow the porter. For
// porter P and list A, B, C the links are A to P, B to A and C to B.
void PicManSystem::ReSetupFollowingPicmans(Ref<PorterComponent> porter) {
    Ref<Entity> ahead = porter->owner;
    for (const Ref<PicManComponent>& miner : porter->followingList) {
        SetFollowTarget(*miner, ahead);
        if (auto& nearBy = miner->nearByHumans; !nearBy.empty()) {
            // Decides whether the old contact can stand for the new target. With a width of 1, a
            // contact 1.5 from the new target is replaced by that target, while one 2.5 away
            // clears the list, so the miner sets out at once.
            if (Distance(nearBy.front()->Self().Position(), ahead->transform->Position()) > 2 * WidthOf(*miner))
                nearBy.clear();
            else
                nearBy.front() = ahead->sceneObject->Get<EntityComponent>();
        }
        ahead = miner->owner;
    }
}

}  // namespace Velmora
