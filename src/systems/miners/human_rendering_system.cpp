/*
 * Turns game events into animator states and copies the movement values into the animators on
 * every update. Events start one-off poses, while OnUpdate supplies the running speed and riding
 * flag. The joyful jump is the one case that also touches physics, through a delayed step that
 * gives the body back.
 */
#include "systems/miners/human_rendering_system.h"

#include "model/components/natural_resource_component.h"
#include "model/components/rider_component.h"
#include "systems/miners/miner_records.h"

namespace Velmora {
namespace {

constexpr const char* carryingState = "Stocking & StockMove";
constexpr const char* jumpState = "JoyfulJump";
constexpr float jumpFadeSeconds = 0.025f;
constexpr float jumpSeconds = 0.5f;

void Play(Ref<Entity> figure, const char* state) {
    // Figures without a HumanComponent are passed over, so the event handlers need no check of
    // their own.
    if (const auto human = figure->GetComponent<HumanComponent>()) human->animator->Play(state);
}

void CrossFade(Ref<Entity> figure, const char* state, float seconds) {
    if (const auto human = figure->GetComponent<HumanComponent>()) human->animator->CrossFade(state, seconds);
}

// Reaches the miners through the stone's assign points, so only those listed there get the
// trigger.
void FinishCollect(Ref<NaturalResourceComponent> stone) {
    for (const auto& point : stone->assignPoints)
        for (const auto& miner : point->collectMinions)
            if (const auto human = miner->owner->GetComponent<HumanComponent>())
                // A trigger, since the controller leaves its finishing pose by using it up.
                human->animator->SetTrigger("FinishCollect");
}

}  // namespace

void HumanRenderingSystem::SetupEvents() {
    gameEvent->getBuggage.Add(this, [](auto holder, auto, auto) { Play(holder->owner, carryingState); });
    gameEvent->getLargeBuggage.Add(this, [](auto buggage, auto) {
        // A large piece has several carriers, and each must take up the carrying pose.
        for (const auto& holder : buggage->bringingHolders) Play(holder->owner, carryingState);
    });
    gameEvent->onReleaseBuggage.Add(this, [](auto holder, const auto&, auto) { Play(holder->owner, "Idle & Move"); });
    gameEvent->getPicman.Add(this, [this](auto, auto miner, bool) { JumpForJoy(miner->owner); });
    gameEvent->onFinishCollect.Add(this, &FinishCollect);
    // Getting off uses only the jump pose; unlike JumpForJoy it leaves the body's physics alone.
    gameEvent->getOffVehicle.Add(this, [](auto rider) { CrossFade(rider->owner, jumpState, jumpFadeSeconds); });
    gameEvent->onSpawnPicMan.Add(this, [](auto miner) { Play(miner->owner, "Falling"); });
    gameEvent->onPicManFallGround.Add(this, [](auto miner) { CrossFade(miner->owner, "FallingImpact", 0.1f); });
    gameEvent->onRideVehicle.Add(this, [this](auto rider, auto, auto, int) { JumpForJoy(rider->owner); });
}

void HumanRenderingSystem::OnUpdate(float) {
    entityManager->Foreach<HumanGroup>([](HumanGroup& figure) {
        figure.data1->animator->SetFloat("MoveSpeed", figure.data2->currentAnimMoveSpeed);
        figure.data1->animator->SetBool("IsRiding", figure.data2->isRiding);
    });
}

void HumanRenderingSystem::JumpForJoy(Ref<Entity> figure) {
    if (!figure->GetComponent<HumanComponent>()) return;
    // A figure with a HumanComponent must also have a MoveComponent, as this is not tested.
    const Ref<Rigidbody> body = figure->GetComponent<MoveComponent>()->rigidbody;
    body->isKinematic = true;
    CrossFade(figure, jumpState, jumpFadeSeconds);
    RunAfter(jumpSeconds, [body] {
        // The figure may be gone when the half second is over, so the reference is tested again.
        if (body) body->isKinematic = false;
    });
}

}  // namespace Velmora
