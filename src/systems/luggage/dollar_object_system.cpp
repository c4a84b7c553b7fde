/*
 * Turns luggage handed in at a ship into stacks of notes on a pile, and lets the player collect
 * them. A release event starts a sequence that takes stacks from the pool, reserves a place for
 * each in stockDollars and sends them flying. A stack can be picked up only while its collider is
 * on, which is from landing until the first touch. The pickup frees the place at once, and the
 * entity is removed after its flight to the player.
 */
#include "systems/luggage/dollar_object_system.h"

#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "model/components/buggage_component.h"
#include "model/components/human_component.h"
#include "model/components/release_point_component.h"
#include "model/definitions/ease_definition.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"
#include "systems/luggage/luggage_support.h"

namespace Velmora {
namespace {

/// The notes lie crosswise, so the axes of `size` are not those of the world.
Vec3 NextPlace(const DollarPutPointComponent& pile, Vec3 size) {
    const int index = static_cast<int>(pile.stockDollars.size());
    const int perLayer = pile.maxStack.x * pile.maxStack.z;
    // Fills a layer row by row before starting the next. With maxStack x 2 and z 3 a layer has 6
    // places, so index 7 is cell 1 of layer 1: one step along x, one layer up and none along z.
    // Neither x nor z of maxStack may be 0, because of the divisions.
    const int cell = index % perLayer;
    return pile.putStartPoint->Position() +
           Vec3(size.y * (cell % pile.maxStack.x), size.z * (index / perLayer), size.x * (cell / pile.maxStack.x));
}

}  // namespace

void DollarObjectSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &DollarObjectSystem::SetupDollarStackComponent);
    gameEvent->onSpawnedEntity.Add(this, &DollarObjectSystem::SetupDollarPutPointComponent);
    gameEvent->onReleaseBuggage.Add(this, &DollarObjectSystem::SpawnDollarStackAndPut);
}

void DollarObjectSystem::SetupDollarStackComponent(Ref<Entity> entity) {
    const auto stack = entity->GetComponent<DollarStackComponent>();
    if (!stack) return;
    stack->putPoint = {};
    entity->transform->SetParent({});
    entity->transform->SetLocalScale(Vec3(1));
    // Undoes what GetDollarEffectIE switched for the tumbling flight, as a pooled stack may have
    // been through it.
    stack->rigidbody->isKinematic = true;
    // An owner that is already set means the stack was subscribed in an earlier use. Adding again
    // would run GetDollar twice for one touch.
    if (stack->listener->owner) return;
    stack->listener->owner = entity;
    stack->listener->onTriggerEnter.Add(this, &DollarObjectSystem::GetDollar);
}

void DollarObjectSystem::SetupDollarPutPointComponent(Ref<Entity> entity) {
    const auto pile = entity->GetComponent<DollarPutPointComponent>();
    if (!pile) return;
    pile->stockDollars.clear();
    // The number of places in the pile: 2 by 4 by 3 gives 24.
    pile->stackVolume = pile->maxStack.x * pile->maxStack.y * pile->maxStack.z;
}

void DollarObjectSystem::SpawnDollarStackAndPut(Ref<BuggageHolderComponent>,
                                                const std::vector<Ref<BuggageComponent>>& buggages,
                                                Ref<ReleasePointComponent> releasePoint) {
    // A ship without a pile, or with a full one, simply gets no notes.
    if (!releasePoint->dollarPutPointEC) return;
    const auto pile = releasePoint->dollarPutPointEC->GetComponentRaw<DollarPutPointComponent>();
    if (pile && std::ssize(pile->stockDollars) < pile->stackVolume) StartSequence(DollarStackPutIE(buggages, pile));
}

// The list is taken by value, because the sequence must not depend on the caller's list living on.
Routine DollarObjectSystem::DollarStackPutIE(std::vector<Ref<BuggageComponent>> buggages,
                                             Ref<DollarPutPointComponent> pile) {
    for (const Ref<BuggageComponent> buggage : buggages) {
        for (int made = 0; made < buggage->fixedPricePower && made + std::ssize(pile->stockDollars) < pile->stackVolume;
             ++made) {
            const Ref<Entity> entity = TakeFromPool(Tuning().dollarStackTemplate);
            const auto stack = entity->GetComponent<DollarStackComponent>();
            // The place has to be worked out before push_back, since the length of stockDollars is
            // the index of the next free place.
            StartSequence(FlyToPileIE(stack, NextPlace(*pile, Tuning().dollarStackSize)));
            pile->stockDollars.push_back(stack);
            // Announcing the stack runs SetupDollarStackComponent, which clears parent and
            // putPoint. Position, parent and putPoint therefore have to be set after it.
            gameEvent->onSpawnedEntity(entity);
            entity->transform->SetPosition(buggage->owner->transform->Position());
            entity->transform->SetParent(pile->putStartPoint);
            stack->putPoint = pile;
        }
    }
    // Nothing in the body waits, so this statement is what makes the function a coroutine.
    co_return;
}

Routine DollarObjectSystem::FlyToPileIE(Ref<DollarStackComponent> stack, Vec3 target) {
    const Ref<Transform> notes = stack->owner->transform;
    co_await TweenSystem::Tween(1, [=](float progress) {
        notes->SetPosition(SlerpVectors(notes->Position(), target, progress));
        notes->SetLocalRotation(Slerp(notes->LocalRotation(), noRotation, progress));
    });
    // GetDollar ignores a stack whose collider is off, so notes cannot be collected in flight.
    stack->collider->SetEnabled(true);
}

void DollarObjectSystem::GetDollar(Ref<Entity> entity, Ref<Collider> other) {
    if (!other->CompareTag(Tags::player)) return;
    const auto human = RecordBehind<HumanComponent>(other);
    const auto stack = entity->GetComponent<DollarStackComponent>();
    if (!human || !stack->collider->IsEnabled()) return;
    // Gives the place back to the pile, whose free room is judged by the length of this list.
    if (stack->putPoint) std::erase(stack->putPoint->stockDollars, stack);
    stack->collider->SetEnabled(false);
    StartSequence(GetDollarEffectIE(human->owner->transform, stack));
}

Routine DollarObjectSystem::GetDollarEffectIE(Ref<Transform> human, Ref<DollarStackComponent> stack) {
    const Ref<Transform> notes = stack->owner->transform;
    stack->rigidbody->isKinematic = false;
    stack->rigidbody->AddTorque(
        50.0f * Vec3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)});
    const Vec3 above = notes->Position() + Axis::up * 5.0f;
    co_await TweenSystem::Tween(5, [=](float progress) {
        const EaseDefinition& eases = Eases();
        // The goal slides from a point 5 above the notes to the player, whose position is read on
        // each step. The curves are read at 4 and 3 times the progress, so they reach their end at
        // a quarter and a third of the tween, and the notes keep to the player while they shrink.
        Approach(notes, Lerp(above, human->Position(), eases.easeOut.Evaluate(4 * progress)),
                 eases.easeInOut.Evaluate(3 * progress));
        notes->SetLocalScale(Lerp(notes->LocalScale(), Vec3(0), eases.easeInOut.Evaluate(progress)));
    });
    // Removal comes last, since the tween still moves and scales the entity until then.
    gameEvent->onRemovedEntity(stack->owner);
}

}  // namespace Velmora
