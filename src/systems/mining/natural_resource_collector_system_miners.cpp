// Sending the miners who follow the player to a stone, and handing them back to the chain.
#include <limits>

#include "engine/navigation/navigation.h"
#include "model/components/minion_spawner_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/player_input_component.h"
#include "model/components/release_point.h"
#include "model/definitions/natural_resource_data.h"
#include "model/resources_data.h"
#include "systems/mining/natural_resource_collector_system.h"

namespace Velmora {
namespace {

constexpr float returnDelay = 0.08f;

// Can be zero or less when a point is full, which is why GetNearAssignPoint asks for more than
// zero.
int RoomAt(const MinionAssignPointComponent& point) {
    return point.maxAssignCount - static_cast<int>(point.collectors.size());
}

}  // namespace

// Sends as many free followers as the chosen point has room for. With a maximum of 5 and 3 already
// there, up to 2 are asked for. The stone is reported as started even when no miner was free to
// go.
void NaturalResourceCollectorSystem::CollectResource(Collector leader, Stone stone) {
    const auto porter = leader->owner->GetComponent<PorterComponent>();
    if (!leader->canGetFromStorage || !porter || !stone || !entityManager->IsInPlay(stone->owner)) return;
    const Ref<MinionAssignPointComponent> point = GetNearAssignPoint(stone, leader->owner->sceneObject);
    if (!point) return;

    const Ref<AReleasePoint> releasePoint = SearchReleasePoint(stone->naturalResourceData->dropItemAttribute);
    for (const Ref<PicManComponent>& miner : porter->GetFollowingFreePicmans(RoomAt(*point))) {
        const Collector collector = miner->owner->GetComponent<NaturalResourceCollectorComponent>();
        collector->stockingResources.push_back(stone);
        collector->releasePoint = releasePoint;
        // These three lists are filled together, because FinishCollect pairs miners and collectors
        // by index. Adding to one alone would hand back the wrong pair.
        point->collectors.push_back(collector);
        point->collectMinions.push_back(miner);
        point->collectMinionMoves.push_back(miner->owner->GetComponent<MoveComponent>());
    }
    gameEvent->onVibrate(HapticsType::Tiny);
    gameEvent->onStartCollectResource(stone);
}

// Picks the closest point by straight line that has room and can be reached on foot. The path is
// calculated last, only for a point that would beat the best so far. Distances stay squared, which
// keeps their order: 3 and 4 compare as 9 and 16. The result is null when no point fits.
Ref<MinionAssignPointComponent> NaturalResourceCollectorSystem::GetNearAssignPoint(Stone stone,
                                                                                   Ref<SceneObject> leader) {
    Ref<MinionAssignPointComponent> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<MinionAssignPointComponent>& point : stone->assignPoints) {
        const Vec3 position = point->owner->transform->Position();
        const float squared = SqrLength(position - leader->Position());
        if (RoomAt(*point) <= 0 || squared >= best) continue;
        if (Navigation::CalculatePath(leader->Position(), position).status != NavPathStatus::Complete) continue;
        best = squared;
        nearest = point;
    }
    return nearest;
}

// The coal release point has precedence; storage is asked only when there is none for this kind.
Ref<AReleasePoint> NaturalResourceCollectorSystem::SearchReleasePoint(Ref<DropItemAttribute> kind) const {
    if (const auto drill = gameEvent->onSearchCoalReleasePoint(kind)) return drill;
    return gameEvent->onSearchStorageSpace(kind);
}

// The miners stay listed at their points until the delay has passed, and EscapeCollector relies on
// that.
void NaturalResourceCollectorSystem::FinishCollectInterval(Stone stone) {
    RunAfter(returnDelay, [this, stone] { FinishCollect(stone); });
    if (stone->playerCollector) gameEvent->onFinishPlayerCollect();
}

void NaturalResourceCollectorSystem::FinishCollect(Stone stone) {
    if (!stone) return;
    for (const Ref<MinionAssignPointComponent>& point : stone->assignPoints) {
        // Taking the lists out leaves the point empty, so a repeated finish does no harm. When
        // AssembleCollector calls off one stone for three miners, three delayed calls arrive, and
        // the later two find nobody.
        const std::vector<Ref<PicManComponent>> miners = std::exchange(point->collectMinions, {});
        const std::vector<Collector> collectors = std::exchange(point->collectors, {});
        point->collectMinionMoves.clear();
        // All are marked before the first one is returned, because ReturnMiner raises events while
        // the others are still waiting.
        for (const Ref<PicManComponent>& miner : miners) miner->state = PicManComponent::State::Effect;
        // Runs from the last miner to the first: 2, 1, 0 for three, and not at all for none,
        // despite the unsigned index.
        for (size_t index = miners.size(); index-- > 0;) ReturnMiner(miners[index], collectors[index]);
    }
}

void NaturalResourceCollectorSystem::ReturnMiner(Ref<PicManComponent> miner, Collector collector) {
    collector->releasePoint = nullptr;
    const Ref<MinionSpawnerComponent> house = gameEvent->onSearchNearSpawner(miner->owner->transform->Position());
    if (house) miner->owner->GetComponent<MoveComponent>()->targetPosition = house->picManMovePoint->Position();

    const Stone playersStone = PlayerCollector()->naturalResource;
    // Worked out before onResetMinion, which leads to ResetCollector and clears stockingResources.
    // True only if the player is at a stone still in play that this miner was not working on.
    // Needs a player to exist.
    const bool isNext = playersStone && entityManager->IsInPlay(playersStone->owner) &&
                        std::ranges::count(collector->stockingResources, playersStone) == 0;
    gameEvent->onResetMinion(miner);
    gameEvent->getPicman(Player()->data5, miner, isNext);
}

// Wipes what the last job left behind, so the miner starts its next one without an old stone or
// load. The flag is set directly and the animation is left alone.
void NaturalResourceCollectorSystem::ResetCollector(Ref<PicManComponent> miner) {
    const Collector collector = miner->owner->GetComponent<NaturalResourceCollectorComponent>();
    if (!collector) return;
    collector->stockingResources.clear();
    collector->dropItems.clear();
    collector->isCollecting = collector->isRelease = collector->isInRangeResourceCollider = false;
}

// A stone given up early takes the same way back as one mined to the end, after the interruption
// has been announced.
void NaturalResourceCollectorSystem::CallOff(Stone stone) {
    gameEvent->onInterruptCollect(stone);
    gameEvent->onFinishCollect(stone);
}

void NaturalResourceCollectorSystem::AssembleCollector() {
    // Collectors with a naturalResource of their own are passed over, so a player at a stone is
    // not called off here.
    for (const Collector& collector : GetAllNaturalResourceCollectors())
        if (!collector->naturalResource && !collector->stockingResources.empty())
            CallOff(collector->stockingResources.front());
}

void NaturalResourceCollectorSystem::EscapeCollector(Stone stone) {
    for (const Ref<MinionAssignPointComponent>& point : stone->assignPoints) {
        if (point->collectors.empty()) continue;
        CallOff(stone);
        const Ref<Entity> sweat = TakeFromPool(Tuning().sweatParticleTemplate);
        sweat->transform->SetPosition(point->owner->transform->Position());
        // The front collector is still there although the stone was just called off, since the
        // lists are emptied only after returnDelay.
        sweat->transform->SetParent(point->collectors.front()->owner->transform);
        gameEvent->onSpawnedEntity(sweat);
    }
}

}  // namespace Velmora
