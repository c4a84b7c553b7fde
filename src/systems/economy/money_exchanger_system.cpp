/*
 * Runs a sale as one sequence: the batch is hung on the lift, the lift goes up, the batch is
 * turned into money, coins are stacked in its place, and the lift comes down before the coins fly
 * to the collector. The sum is booked at the top, before the first coin exists. `isClearQuest`
 * links the spawn handler with the tutorial: while it is false the lift has no size and
 * `isExchanging` is held true, until the tutorial pops the lift up.
 */
#include "systems/economy/money_exchanger_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "model/components/drop_item_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/resources_data.h"
#include "systems/framework/delivery.h"
#include "systems/framework/tween_system.h"

namespace Velmora {
namespace {

/// Sends the lift up or down, and ends when it has arrived.
Routine MoveLiftIE(Ref<Animator> animator, bool isExchange) {
    animator->SetBool("IsExchange", isExchange);
    // The animator changes state after this frame's sequences; until then it tells of the trip before.
    do co_await NextFrame();
    while (animator->CurrentState().normalizedTime < 1);
}

}  // namespace

void MoneyExchangerSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &MoneyExchangerSystem::OnSpawnedEntity);
    gameEvent->onExchangeDropItem.Add(this, &MoneyExchangerSystem::ExchangeDropItem);
    gameEvent->onTutorialLookElevator.Add(this, &MoneyExchangerSystem::TutorialLookElevator);
}

// Hears of every spawned entity and passes over those without an exchanger component.
void MoneyExchangerSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto exchanger = entity->GetComponent<MoneyExchangerComponent>();
    if (!exchanger) return;
    isClearQuest = IsRevealed(Tuning().sellStoneFirstQuest);
    // An unrevealed lift is shrunk to nothing and reported as busy; `SpawnExchangerIE` undoes
    // both.
    entity->transform->SetLocalScale(Vec3{isClearQuest ? 1.0f : 0.0f});
    gameStat->isExchanging = !isClearQuest;
    if (const Ref<FloorGroup> group = gameEvent->getCurrentFloorGroup()) exchanger->coinCurrency = group->coinCurrency;
}

void MoneyExchangerSystem::ExchangeDropItem(Ref<SceneObject> target, Ref<SceneObject> collector,
                                            const std::vector<Ref<DropItemComponent>>& dropItems) {
    const auto exchanger = RecordOf<MoneyExchangerComponent>(target);
    // An empty batch ends here, so the lift makes no trip for nothing.
    if (!exchanger || dropItems.empty()) return;
    for (const Ref<DropItemComponent>& item : dropItems) {
        // As children of the stock point the pieces move along with it during the trip.
        item->owner->transform->SetParent(exchanger->coinStockPoint);
        exchanger->exchangeObjectList.push_back(item->owner->sceneObject);
    }
    StartSequence(ConversionMoneyIE(exchanger, collector));
}

Routine MoneyExchangerSystem::ConversionMoneyIE(Ref<MoneyExchangerComponent> exchanger, Ref<SceneObject> collector) {
    gameEvent->onPlaySE(Tuning().lyftSoundClip, exchanger->owner->sceneObject, 0, false, false, true);
    co_await MoveLiftIE(exchanger->animator, true);
    // The inner call runs first: it sells and clears the batch, and only then are coins stacked at
    // the same stock point.
    const Coins coins = GenerateCoin(*exchanger, ConversionMoney(*exchanger));
    co_await NextFrame();
    co_await MoveLiftIE(exchanger->animator, false);
    // Started as a sequence of its own and not awaited, so the wait below has to cover the flight.
    StartSequence(GetCoinEffectIE(coins, collector));
    // The wait grows with the pile: 10 coins give 0.65 s, 100 coins give 2 s.
    co_await TweenSystem::WaitTime(0.5f + 0.015f * static_cast<float>(coins.size()));
    gameStat->isExchanging = false;
}

int MoneyExchangerSystem::ConversionMoney(MoneyExchangerComponent& exchanger) {
    std::vector<Ref<DropItemComponent>> sold;
    int money = 0;
    // The list is emptied before the loop starts, so a batch is paid for once and the next one
    // starts from nothing.
    for (const Ref<SceneObject>& object : std::exchange(exchanger.exchangeObjectList, {})) {
        const auto item = RecordOf<DropItemComponent>(object);
        // A piece whose component is gone by the time the lift is up adds nothing to the sum.
        if (!item) continue;
        money = SaturatingAdd(money, item->attribute->price);
        sold.push_back(item);
    }
    // The ore leaves the save and its price enters it in one step, so no moment of leaving loses or repeats the sale.
    gameEvent->onRemoveDropItemList(sold);
    gameEvent->onIncreaseCurrency(exchanger.coinCurrency, money);
    for (const Ref<DropItemComponent>& item : sold) {
        item->owner->transform->SetParent(nullptr);
        gameEvent->onRemovedEntity(item->owner);
    }
    return money;
}

// Shows one coin per unit of money up to the cap: 30 gives 30 coins, 250 gives 100, and 0 gives
// none. The exchanger's `coinCurrency` must be set by now, since its template is read without a
// check.
MoneyExchangerSystem::Coins MoneyExchangerSystem::GenerateCoin(const MoneyExchangerComponent& exchanger, int money) {
    const Ref<SceneObject> coinTemplate = exchanger.coinCurrency->objectTemplate;
    const Vec3 cellSize = exchanger.coinSize * coinTemplate->LocalScale();
    Coins coins;
    for (int index = 0; index < std::min(money, COIN_MAX); ++index) {
        const Vec3 place =
            GetStoragePoint(cellSize, exchanger.storageSize, index, exchanger.coinStockPoint->Position());
        coins.push_back(gameEvent->onGenerateCoin(coinTemplate, place, exchanger.coinStockPoint));
    }
    return coins;
}

Routine MoneyExchangerSystem::GetCoinEffectIE(Coins coins, Ref<SceneObject> collector) {
    DeliveryPacing pacing(Tuning(), coins.size());
    // Coins were stacked from the bottom layer up, so taking them from the back clears the top of
    // the pile first. The pacing above is worked out from the full count, before the list shrinks.
    for (; !coins.empty(); coins.pop_back()) {
        gameEvent->onPlayCoinEffect(coins.back(), coins.back(), collector, false);
        co_await pacing.AfterItem();
    }
}

void MoneyExchangerSystem::TutorialLookElevator(bool isUseTutorialArrow) {
    const Ref<Entity> entity = entityManager->GetFirst<MoneyExchangerGroup>();
    if (!entity) return;
    const Ref<SceneObject> lift = entity->sceneObject;
    // The exchange reads the old flag and sets it in one go, so the pop-in is passed along the
    // first time only; later calls pass an empty routine.
    ShowToPlayer(lift, std::exchange(isClearQuest, true) ? Routine{} : SpawnExchangerIE(lift));
    if (isUseTutorialArrow) GuidePlayerTo(lift);
}

Routine MoneyExchangerSystem::SpawnExchangerIE(Ref<SceneObject> lift) {
    co_await PopInIE([lift](float scale) { lift->SetLocalScale(Vec3{scale}); });
    gameStat->isExchanging = false;
}

}  // namespace Velmora
