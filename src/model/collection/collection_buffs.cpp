/*
 * Turns the level of a collection item into additions to the `upgrade...` fields of collectors and
 * movers. Each `ApplyBuff` works out its value for the level, finds its targets through the holder
 * or the event, and leaves the `initial...` fields alone. Percentages are taken from those initial
 * values, so buffs add up and do not compound. Every call adds again, so applying the same buff
 * twice in one round counts it twice.
 */
#include "model/collection/collection_buffs.h"

#include "ecs/entity.h"
#include "engine/animation/animator.h"
#include "model/components/collection_components.h"
#include "model/components/human_component.h"
#include "model/components/move_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/game_event.h"

namespace Velmora {
namespace {

using Collector = NaturalResourceCollectorComponent;

// The holder sits on the player's own entity, so the player is found without a search. Callers
// dereference the result unchecked, so that entity must carry a collector.
Ref<Collector> PlayerOf(Ref<CollectionHolderComponent> holder) { return holder->owner->GetComponent<Collector>(); }

// The miners are whatever collectors the event knows, less the one beside the holder.
std::vector<Ref<Collector>> MinersOf(Ref<CollectionHolderComponent> holder, GameEvent& gameEvent) {
    auto collectors = gameEvent.GetAllNaturalResourceCollectors();
    // `auto` made a copy of the list, so erasing here leaves the event's own collectors alone.
    std::erase(collectors, PlayerOf(holder));
    return collectors;
}

void AddPower(Collector& collector, float percent) {
    // Rounds up, so even a small percentage of a positive efficiency gives at least 1. Each buff
    // rounds by itself: 15% of 10 is 1.5 and gives 2, and two such buffs give 4, not 3.
    const int gain = CeilToInt(percent * collector.initialCollectEfficiency / 100);
    collector.upgradeCollectEfficiency = SaturatingAdd(collector.upgradeCollectEfficiency, gain);
}

// The animator gets the initial speed plus all gains so far, so after several buffs the last call
// leaves the full sum there. Collectors without a `HumanComponent` only get the field.
void AddSwingSpeed(Collector& collector, float percent) {
    collector.upgradeCollectSpeed += collector.initialCollectSpeed * percent / 100;
    // `currentCollectSpeed` is only worked out after the last buff, so it would leave the swing one change behind.
    if (const auto human = collector.owner->GetComponent<HumanComponent>())
        human->animator->SetFloat("MiningSpeed", collector.initialCollectSpeed + collector.upgradeCollectSpeed);
}

}  // namespace

void APercentageBuff::Describe(Fields& fields) {
    CollectionBuff::Describe(fields);
    fields("valueIncrement", valueIncrement);
}

void CollectionBuff_PlayerAttackPower::ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder,
                                                 GameEvent&) const {
    AddPower(*PlayerOf(holder), GetValueNow(currentLevel));
}

void CollectionBuff_MinerAttackPower::ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder,
                                                GameEvent& gameEvent) const {
    // The percentage is the same for all miners, but it is taken from each one's own initial
    // efficiency and rounded for each.
    for (const auto& miner : MinersOf(holder, gameEvent)) AddPower(*miner, GetValueNow(currentLevel));
}

void CollectionBuff_PlayerAttackSpeed::ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder,
                                                 GameEvent&) const {
    AddSwingSpeed(*PlayerOf(holder), GetValueNow(currentLevel));
}

void CollectionBuff_MinerAttackSpeed::ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder,
                                                GameEvent& gameEvent) const {
    for (const auto& miner : MinersOf(holder, gameEvent)) AddSwingSpeed(*miner, GetValueNow(currentLevel));
}

void CollectionBuff_PlayerMoveSpeed::ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder,
                                               GameEvent&) const {
    // The mover is dereferenced unchecked, so the holder's entity needs a `MoveComponent` as well
    // as a collector.
    MoveComponent& mover = *holder->owner->GetComponent<MoveComponent>();
    mover.upgradeMoveSpeed += mover.initialMoveSpeed * GetValueNow(currentLevel) / 100;
}

void CollectionBuff_PlayerCapacity::ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder,
                                              GameEvent&) const {
    int& capacity = PlayerOf(holder)->upgradeItemCapacity;
    // Multiplies as integers and does not go through the float of `GetValueNow`, so large counts
    // stay exact. Level 3 with an increment of 5 adds 15, and both steps stop at the limit of int
    // where they would overflow.
    capacity = SaturatingAdd(capacity, SaturatingMultiply(currentLevel, valueIncrement));
}

// This buff derives straight from `CollectionBuff` and has an int increment of its own, so it must
// list the field itself.
void CollectionBuff_PlayerCapacity::Describe(Fields& fields) {
    CollectionBuff::Describe(fields);
    fields("valueIncrement", valueIncrement);
}

}  // namespace Velmora
