/*
 * Creates miners in batches at their houses and walks them out one by one, then offers them to the
 * player's porter. SpawnMinerUntil drives SpawnMiners, which registers the batch as waiting and
 * starts WalkOutIE; getPicman removes a miner from the waiting list. The same system hides a house
 * until its quest is cleared and reveals it in the tutorial under a camera focus.
 */
#include "systems/miners/minion_spawner_system.h"

#include "engine/widgets/rect_transform.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/minion_spawner_component.h"
#include "model/components/player_input_component.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"
#include "systems/miners/miner_records.h"

namespace Velmora {
namespace {

constexpr float doorstepDistance = 0.15f;
constexpr float focusSeconds = 1;

// Both parts scale from their stored base values, so repeated calls do not add up and a factor of
// 1 restores the full size.
void ScaleHouse(MinionSpawnerComponent& house, float factor) {
    house.tentModel->SetLocalScale(house.tentModelBaseScale * factor);
    house.upgradeAreaTransform->Self().SetLocalScale(house.areaBaseScale * factor);
}

}  // namespace

void MinionSpawnerSystem::SetupEvents() {
    gameEvent->getPicman.Add(this, [this](Ref<PorterComponent>, Ref<PicManComponent> miner, bool) {
        // The event does not name a house, so all are searched; erasing a miner that is not listed
        // changes nothing.
        entityManager->Foreach<MinionSpawnerGroup>(
            [&](MinionSpawnerGroup& house) { std::erase(house.data1->waitingMinions, miner); });
    });
    gameEvent->onSearchNearSpawner.Add(this, &MinionSpawnerSystem::SearchNearSpawner);
    gameEvent->onSpawnMinerUntil.Add(this, &MinionSpawnerSystem::SpawnMinerUntil);
    gameEvent->onTutorialSpawnSpawner.Add(this, &MinionSpawnerSystem::TutorialSpawnSpawner);
    gameEvent->OnTutorialLookSpawner.Add(this, &MinionSpawnerSystem::TutorialLookSpawner);
    gameEvent->onSpawnedEntity.Add(this, &MinionSpawnerSystem::SetupHouse);
}

void MinionSpawnerSystem::SetupHouse(Ref<Entity> entity) {
    const auto house = entity->GetComponent<MinionSpawnerComponent>();
    if (!house) return;
    // The base values must be read before ScaleHouse(0) below, or the house could not grow back.
    house->tentModelBaseScale = house->tentModel->LocalScale();
    house->areaBasePosition = Vec3(house->upgradeAreaTransform->AnchoredPosition(), 0);
    house->areaBaseScale = house->upgradeAreaTransform->Self().LocalScale();
    isClearQuest = gameEvent->onIsClearQuest(Tuning().addMinerFirstQuest);
    if (!isClearQuest) ScaleHouse(*house, 0);
    house->spawnMinion = Tuning().minionTemplate;
    house->waitingMinions.clear();
}

Ref<MinionSpawnerComponent> MinionSpawnerSystem::SearchNearSpawner(Vec3 position) {
    const Ref<Entity> nearest = entityManager->GetClosestEntityToPoint<MinionSpawnerGroup>(position);
    return nearest ? nearest->GetComponent<MinionSpawnerComponent>() : nullptr;
}

void MinionSpawnerSystem::SpawnMinerUntil(int spawnCount) {
    entityManager->Foreach<MinionSpawnerGroup>([&](MinionSpawnerGroup& house) {
        while (house.data1->spawnedMinionCount < spawnCount) SpawnMiners(house.data1);
    });
}

void MinionSpawnerSystem::SpawnMiners(Ref<MinionSpawnerComponent> house) {
    ++house->spawnedMinionCount;
    std::vector<Ref<PicManComponent>> miners;
    for (int count = 0; count < house->spawnNumAtOneTime; ++count) {
        const Ref<Entity> entity = TakeFromPool(house->spawnMinion);
        gameEvent->onSpawnedEntity(entity);
        const auto miner = entity->GetComponent<PicManComponent>();
        // The agent is off before the miner is placed, since it would otherwise compete with
        // positions set by hand. WalkOutIE turns it on again.
        miner->navMeshAgent->SetEnabled(false);
        entity->transform->SetPosition(ObjectOf(*house).Position() + Axis::up);
        miners.push_back(miner);
        house->waitingMinions.push_back(miner);
    }
    // Raised after the whole batch exists, so that the new miners are there when the upgrades are
    // applied.
    gameEvent->onApplyCurrentUpgradesAndCollectionBuffs();
    StartSequence(WalkOutIE(house, std::move(miners)));
}

// Moves the miners strictly in turn: the next one starts only when the one before has reached the
// doorstep. State, layer, collider and body are all changed for the walk and must all be put back
// after it.
Routine MinionSpawnerSystem::WalkOutIE(Ref<MinionSpawnerComponent> house, std::vector<Ref<PicManComponent>> miners) {
    const Vec3 doorstep = house->picManMovePoint->Position();
    for (const Ref<PicManComponent>& miner : miners) {
        const Ref<SceneObject> body = miner->owner->sceneObject;
        const auto move = miner->owner->GetComponent<MoveComponent>();
        body->layer = Layers::busyMiner;
        miner->state = PicManComponent::State::Effect;
        miner->collider->SetEnabled(false);
        body->SetPosition(house->picManSpawnPoint->Position());
        body->LookAt(doorstep);
        HoldMover(*move);
        // HoldMover does not touch the body, so it is taken out of physics separately;
        // ReleaseMover undoes both.
        move->rigidbody->isKinematic = true;
        move->currentMoveSpeed = move->baseSpeed;
        move->currentAnimMoveSpeed = move->baseSpeed * Tuning().animationSpeedRatio;

        while (Distance(body->Position(), doorstep) > doorstepDistance) {
            // Moves by speed times frame time: at speed 3 and a frame of 0.02 seconds that is 0.06
            // units. The loop ends within 0.15 of the doorstep, not exactly on it.
            body->SetPosition(MoveTowards(body->Position(), doorstep, move->baseSpeed * TweenSystem::timeInFrame));
            co_await NextFrame();
        }

        ReleaseMover(*move);
        miner->collider->SetEnabled(true);
        miner->state = PicManComponent::State::Idle;
        body->layer = Layers::idleMiner;
    }
    co_await NextFrame();

    for (const Ref<PicManComponent>& miner : miners) {
        // The agent comes on for each miner, even one picked up meanwhile; only the offer to the
        // porter is left out for those.
        miner->navMeshAgent->SetEnabled(true);
        // The player may have picked this one up on the doorstep and put it to work already.
        if (miner->state != PicManComponent::State::Idle) continue;
        miner->navMeshAgent->stoppingDistance = Tuning().picManFollowingStopDistance;
        // Without a porter the miner simply stays idle at the doorstep.
        if (const auto porter = entityManager->GetFirstGroup<PorterGroup>())
            gameEvent->getPicmanFirst(porter->data1, miner);
    }
}

Ref<MinionSpawnerComponent> MinionSpawnerSystem::FirstHouse() const {
    const auto group = entityManager->GetFirstGroup<MinionSpawnerGroup>();
    return group ? group->data1 : nullptr;
}

void MinionSpawnerSystem::TutorialSpawnSpawner(bool isUseTutorialArrow) {
    // Holds the answer from when the house was set up, and so tells whether the house was left at
    // full size then.
    if (isClearQuest) {
        gameEvent->OnTutorialLookSpawner(isUseTutorialArrow);
    } else if (const auto house = FirstHouse()) {
        // The arrow points at the paying area, so it is wanted only if this house has one.
        Focus(house, AppearIE(house), isUseTutorialArrow && house->owner->GetComponent<MinionIncreaseAreaComponent>());
    }
}

void MinionSpawnerSystem::TutorialLookSpawner(bool isUseTutorialArrow) {
    if (const auto house = FirstHouse()) Focus(house, TweenSystem::WaitTime(focusSeconds), isUseTutorialArrow);
}

void MinionSpawnerSystem::Focus(Ref<MinionSpawnerComponent> house, Routine atHouse, bool isUseArrow) {
    const auto player = Player();
    if (!player) return;
    // The routine for the house goes along with the camera request, so the reveal or the wait
    // belongs to the focus.
    gameEvent->onFocusCamera(player->data2, house->owner->sceneObject, std::move(atHouse), {});
    if (isUseArrow)
        gameEvent->onGenerateTutorialArrow(player->data1->owner->transform, house->minionIncurrentAreaPoint);
}

Routine MinionSpawnerSystem::AppearIE(Ref<MinionSpawnerComponent> house) {
    // The position is restored first, and the pop-in then scales tent and area together through
    // ScaleHouse.
    house->upgradeAreaTransform->SetAnchoredPosition(Vec2(house->areaBasePosition));
    co_await PopInIE([house](float scale) { ScaleHouse(*house, scale); });
}

}  // namespace Velmora
