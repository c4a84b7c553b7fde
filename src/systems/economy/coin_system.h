// The coin effect that the lift and the miners' tent share: coins come from the pool, and fly from where they are to a
// target, swelling on the way. They are only a picture; the money moves through `CurrencySystem`.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class CoinSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    Ref<SceneObject> GenerateCoin(Ref<SceneObject> coinTemplate, Vec3 position, Ref<SceneObject> parent);
    void PlayCoinEffect(Ref<SceneObject> coin, Ref<SceneObject> start, Ref<SceneObject> end, bool isRemain);
    static Routine CoinEffectIE(Ref<SceneObject> coin, Vec3 from, Ref<SceneObject> end, bool isRemain);
};

}  // namespace Velmora
