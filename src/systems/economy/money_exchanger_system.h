// The lift, where ore becomes money. It takes a batch up, pays for it at the top, and comes back with a pile of coins
// that fly to the player. It serves one batch at a time, which `GameStat::isExchanging` tells everyone else.
#pragma once

#include <vector>

#include "model/components/money_exchanger_component.h"
#include "systems/framework/revealing_system.h"

namespace Velmora {

class MoneyExchangerSystem final : public ARevealingSystem {
public:
    /// The most coins that one payment shows.
    static constexpr int COIN_MAX = 100;

    void SetupEvents() override;

private:
    using Coins = std::vector<Ref<SceneObject>>;

    void OnSpawnedEntity(Ref<Entity> entity);
    void ExchangeDropItem(Ref<SceneObject> target, Ref<SceneObject> collector,
                          const std::vector<Ref<DropItemComponent>>& dropItems);
    Routine ConversionMoneyIE(Ref<MoneyExchangerComponent> exchanger, Ref<SceneObject> collector);
    /// Sells what lies on the lift, and answers with the sum paid.
    int ConversionMoney(MoneyExchangerComponent& exchanger);
    Coins GenerateCoin(const MoneyExchangerComponent& exchanger, int money);
    Routine GetCoinEffectIE(Coins coins, Ref<SceneObject> collector);
    void TutorialLookElevator(bool isUseTutorialArrow);
    Routine SpawnExchangerIE(Ref<SceneObject> lift);

    bool isClearQuest = false;
};

}  // namespace Velmora
