/*
 * Answers two events: one places a coin from the pool, the other flies a coin to its target in a
 * half-second sequence. Each frame of the flight blends from the coin's current state, so the coin
 * must already have been placed where the flight is to begin.
 */
#include "systems/economy/coin_system.h"

#include "model/resources_data.h"
#include "systems/framework/tween_system.h"

namespace Velmora {

void CoinSystem::SetupEvents() {
    gameEvent->onGenerateCoin.Add(this, &CoinSystem::GenerateCoin);
    gameEvent->onPlayCoinEffect.Add(this, &CoinSystem::PlayCoinEffect);
}

Ref<SceneObject> CoinSystem::GenerateCoin(Ref<SceneObject> coinTemplate, Vec3 position, Ref<SceneObject> parent) {
    const Ref<SceneObject> coin = TakeFromPool(coinTemplate, parent);
    coin->SetPosition(position);
    // A reused coin can still have the turn and scale that its last flight left.
    coin->SetLocalRotation(noRotation);
    coin->SetLocalScale(Vec3{1});
    return coin;
}

void CoinSystem::PlayCoinEffect(Ref<SceneObject> coin, Ref<SceneObject> start, Ref<SceneObject> end, bool isRemain) {
    StartSequence(CoinEffectIE(coin, start->Position(), end, isRemain));
}

Routine CoinSystem::CoinEffectIE(Ref<SceneObject> coin, Vec3 from, Ref<SceneObject> end, bool isRemain) {
    const Vec3 offset{0, 2, 0};
    // The top of the arc lies 30% of the way along and 8 above the target: between x 0 and x 10 it
    // is at x 3.
    const Vec3 apex = WithY(Lerp(from, end->Position(), 0.3f), end->Position().y + offset.y + 6);
    const Vec3 swollen{10};
    const Vec3 finalScale{isRemain ? 1.0f : 0.0f};
    co_await TweenSystem::Tween(0.5f, [=](float progress) {
        const EaseDefinition& eases = *Tuning().easeDefinition;
        const float pull = eases.easeInOut.Evaluate(progress);
        // The target's position is read anew each frame, so a moving target is followed.
        const Vec3 aim = Lerp(apex, end->Position() + offset, eases.easeOut.Evaluate(2 * progress));
        coin->SetPosition(Lerp(coin->Position(), aim, pull));
        coin->SetLocalRotation(Slerp(coin->LocalRotation(), noRotation, eases.easeOut.Evaluate(progress)));
        const Vec3 goal = Lerp(swollen, finalScale, eases.easeOut.Evaluate(1.5f * progress));
        coin->SetLocalScale(Lerp(coin->LocalScale(), goal, pull));
    });
    // The last pose stays for a frame before the coin goes, whether `isRemain` is set or not.
    co_await NextFrame();
    coin->SetActive(false);
}

}  // namespace Velmora
