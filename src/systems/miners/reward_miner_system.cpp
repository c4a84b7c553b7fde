/*
 * Lets the player free caged miners and brings back those freed earlier. Stepping into a cage
 * shows a canvas with two offers, tokens or an ad, and both lead to Free, which opens the cage,
 * spawns the miner and stores the cage's id in the floor's save data. That list drives the next
 * start: SetupCage removes cages found in it, and SystemSetupBeforeStart spawns their miners near
 * the player. SpawnMiner serves both paths and ends by putting the miner into the porter's chain.
 */
#include "systems/miners/reward_miner_system.h"

#include <algorithm>

#include "ecs/collider_trigger_listener.h"
#include "engine/random.h"
#include "engine/render/particle_system.h"
#include "model/components/player_input_component.h"
#include "model/components/reward_miner_component.h"
#include "model/grid/proxy_cell.h"
#include "model/resources_data.h"
#include "model/save/floor_save_data.h"
#include "services/ads/advertizement_utility.h"
#include "systems/miners/miner_records.h"
#include "views/world/reward_miner_canvas.h"

namespace Velmora {

void RewardMinerSystem::SetupEvents() { gameEvent->onSpawnedEntity.Add(this, &RewardMinerSystem::SetupCage); }

void RewardMinerSystem::SystemSetupBeforeStart() {
    if (!Player()) return;
    const Vec3 playerPosition = ObjectOf(*Player()->data1).Position();
    for (const auto& cell : gameEvent->getFloorMainProxyGrid()) {
        // Free saves the cage's id and this compares it with the cell's position, so the two must
        // be equal for a freed miner to come back.
        if (!cell || !cell->objectTemplate || !WasFreed(cell->gridPos)) continue;
        const auto records = cell->objectTemplate->Get<EntityComponent>();
        // The cage's data is read from the template in the grid, because SetupCage removes the
        // live cage of a freed miner.
        const auto cage = records ? records->GetComponentRaw<RewardMinerComponent>() : nullptr;
        if (!cage || !cage->spawnMinerTemplate) continue;
        const float offset = Random::Range(SPAWN_POS_OFFSET_MIN, SPAWN_POS_OFFSET_MAX);
        SpawnMiner(cage->spawnMinerTemplate, playerPosition + Axis::forward * offset);
    }
}

bool RewardMinerSystem::WasFreed(Vec2Int cell) const { return std::ranges::count(floor->getRewardMinerIDs, cell) > 0; }

void RewardMinerSystem::SetupCage(Ref<Entity> entity) {
    const auto cage = entity->GetComponent<RewardMinerComponent>();
    if (!cage) return;
    if (WasFreed(cage->id)) {
        gameEvent->onRemovedEntity(entity);
        return;
    }
    cage->triggerListener->owner = entity;
    cage->triggerListener->onTriggerEnter.Add(this, &RewardMinerSystem::StepIn);
    cage->triggerListener->onTriggerExit.Add(this, [cage](Ref<Entity>, Ref<Collider> other) {
        if (other->CompareTag(Tags::player)) cage->canvas->HideUI();
    });
    cage->canvas->HideUI();
}

void RewardMinerSystem::StepIn(Ref<Entity> entity, Ref<Collider> other) {
    const auto cage = entity->GetComponent<RewardMinerComponent>();
    // An opened cage stays in the scene until its closing animation is over, and must not offer
    // itself again in that time.
    if (!other->CompareTag(Tags::player) || cage->isUnlocked) return;
    cage->canvas->ShowUI({cage->tokenPrice, gameEvent->onHasCurrencyCount(cage->tokenCurrency, cage->tokenPrice)},
                         WhileAlive(this, [this, cage] { FreeForTokens(cage); }),
                         WhileAlive(this, [this, cage] { FreeForAd(cage); }));
}

void RewardMinerSystem::FreeForTokens(Ref<RewardMinerComponent> cage) {
    // Checked again at the press, since the balance shown on the canvas was taken when the player
    // stepped in.
    if (cage->isUnlocked || !gameEvent->onHasCurrencyCount(cage->tokenCurrency, cage->tokenPrice)) return;
    // Sets isUnlocked before the price is taken, so a further press ends at the check above and
    // costs nothing.
    Free(cage);
    gameEvent->onDecreaseCurrency(cage->tokenCurrency, cage->tokenPrice);
    gameEvent->PlayFlatSE(Tuning().newStoneSoundClip, true);
}

void RewardMinerSystem::FreeForAd(Ref<RewardMinerComponent> cage) {
    if (cage->isUnlocked || !ads) return;
    // Runs when the ad pays out, which may be after the cage was opened with tokens. Free then
    // returns without a second miner.
    const auto onRewarded = [this, cage] {
        Free(cage);
        gameEvent->onWatchedAds();
        gameEvent->onByteBrewEventRewardAds_AddMiner();
        gameEvent->PlayFlatSE(Tuning().newStoneSoundClip, true);
    };
    ads->ShowRewardAd(WhileAlive(this, onRewarded), AdTypeDefinition::RewardAdType_Get_Miner);
}

void RewardMinerSystem::Free(Ref<RewardMinerComponent> cage) {
    // The exchange sets the flag and yields its old value: false on the first call, which goes on,
    // and true on later ones, which return.
    if (std::exchange(cage->isUnlocked, true)) return;
    // The bars go first, so that the ground under them is there to stand on.
    cage->model->SetActive(false);
    cage->vfxGround->Stop();
    BurstOpen(*cage);
    SpawnMiner(cage->spawnMinerTemplate, ObjectOf(*cage).Position());
    // Comes after the spawn, so the new miner is present when upgrades and buffs are applied.
    gameEvent->onApplyCurrentUpgradesAndCollectionBuffs();
    if (!WasFreed(cage->id)) floor->getRewardMinerIDs.push_back(cage->id);
    cage->canvas->PlayAddedAnimationThenHide();
    // The entity is kept for the length of the canvas animation, which would otherwise lose its
    // cage halfway.
    RunAfter(RewardMinerCanvas::ADDED_ANIMATION_DURATION, [this, cage] { gameEvent->onRemovedEntity(cage->owner); });
    gameEvent->onMinionAdded();
}

void RewardMinerSystem::BurstOpen(const RewardMinerComponent& cage) {
    if (cage.vfxFreed) cage.vfxFreed->Play();
    gameEvent->onPlaySE(Tuning().brakeBlockSoundClip, cage.owner->sceneObject, 0, false, false, false);
}

void RewardMinerSystem::SpawnMiner(Ref<EntityComponent> minerTemplate, Vec3 position) {
    const Ref<Entity> entity = TakeFromPool(minerTemplate);
    const auto miner = entity->GetComponent<PicManComponent>();
    // A template without a miner's component yields an object that is switched off again and never
    // announced as spawned.
    if (!miner) {
        entity->sceneObject->SetActive(false);
        return;
    }
    const Ref<NavAgent> agent = miner->navMeshAgent;
    // The agent is off while the body is placed, so it does not hold on to the old position. The
    // spawn event below runs SetupPicMan, which enables it at the new one.
    agent->SetEnabled(false);
    entity->transform->SetPosition(position);
    gameEvent->onSpawnedEntity(entity);

    const auto porter = entityManager->GetFirstGroup<PorterGroup>();
    if (!porter) return;
    // The nearest ground may be a pocket behind a wall, from which the miner could never follow.
    const Vec3 leader = ObjectOf(*porter->data1).Position();
    // Used as a test of reachability: unless the path to the leader is complete, the miner is
    // moved to the leader's position.
    agent->SetDestination(leader);
    if (agent->PathStatus() != NavPathStatus::Complete) agent->Warp(leader);
    // Joining must follow the spawn event, because SetupPicMan clears the follow target and
    // headPorter.
    gameEvent->getPicmanFirst(porter->data1, miner);
}

}  // namespace Velmora
