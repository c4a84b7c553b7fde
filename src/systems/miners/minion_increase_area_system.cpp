/*
 * Lets the player pay for another miner by standing on a pad. StepIn fixes the size of each
 * payment, OnUpdate runs the two timers, and Pay moves coins from the purse into the floor's part
 * payment until Purchase raises the miner count. Price, limit and number of miners to spawn all
 * come from Status, which recalculates the shared upgrade for this floor before each use.
 */
#include "systems/miners/minion_increase_area_system.h"

#include <algorithm>
#include <stdexcept>

#include "ecs/collider_trigger_listener.h"
#include "model/components/minion_increase_area_component.h"
#include "model/definitions/floor_group.h"
#include "model/economy/upgrade_type.h"
#include "model/game_constants.h"
#include "model/haptics_type.h"
#include "model/resources_data.h"
#include "model/save/floor_save_data.h"
#include "services/ads/advertizement_utility.h"
#include "views/world/upgrade_miner_tent_canvas.h"

namespace Velmora {

using SignMode = UpgradeMinerTentCanvas::AnimationMode;

void MinionIncreaseAreaSystem::SetupEvents() {
    // SetupArea leaves the collider off while the first miner quest is not cleared; this event
    // turns it on.
    gameEvent->onTutorialSpawnSpawner.Add(this, [this](bool) {
        if (const auto area = entityManager->GetFirstGroup<MinionIncreaseAreaGroup>())
            area->data1->collider->SetEnabled(true);
    });
    gameEvent->onInstantUpgradeMinerCount.Add(this, [this] {
        entityManager->Foreach<MinionIncreaseAreaGroup>([this](MinionIncreaseAreaGroup& area) {
            gameEvent->onMinionAdded();
            gameEvent->onForceUpgrade(area.data1->minionCountUpgradeType);
        });
    });
    gameEvent->onSpawnedEntity.Add(this, &MinionIncreaseAreaSystem::SetupArea);
    gameEvent->onSaveFloor.Add(this, [this](std::shared_ptr<FloorSaveData> information) {
        // Just the part payment is copied here, so coins already put in count again after a load.
        information->minerAreaInsertedCoin = floor->minerAreaInsertedCoin;
    });
    gameEvent->onLoadFloor.Add(this, [this](std::shared_ptr<FloorSaveData> information) {
        floor->minerAreaInsertedCoin = information->minerAreaInsertedCoin;
    });
}

UpgradeStatus& MinionIncreaseAreaSystem::Status(const Area& area) {
    const std::string& id = area.minionCountUpgradeType->id;
    const auto status = gameStat->FindUpgrade(id);
    if (!status) throw std::runtime_error("The hiring area's upgrade is not set up: " + id);
    // Must run before the status is read, since the upgrade object is looked up by id in the
    // shared stats and the price and value depend on this floor's miner count.
    status->ApplyUpgradeCalculation(floor->minerCount, gameEvent->getCurrentFloorIndex());
    return *status;
}

bool MinionIncreaseAreaSystem::IsFull(const Area& area) { return Status(area).CheckIsLevelMax(floor->minerCount); }

int MinionIncreaseAreaSystem::CoinsNeeded(const Area& area) {
    // With a price of 100 and 40 coins put in, 60 remain; a part payment above the price gives 0.
    return std::max(0, Status(area).nextUpgradeCoinPrice - floor->minerAreaInsertedCoin);
}

void MinionIncreaseAreaSystem::SpawnOwnedMiners(const Area& area) {
    gameEvent->onSpawnMinerUntil(TruncateToInt(Status(area).currentUpgradeValue));
}

void MinionIncreaseAreaSystem::SetupArea(Ref<Entity> entity) {
    const auto area = entity->GetComponent<Area>();
    if (!area) return;
    area->collider->SetEnabled(gameEvent->onIsClearQuest(Tuning().addMinerFirstQuest));
    SpawnOwnedMiners(*area);
    area->triggerListener->owner = entity;
    area->triggerListener->onTriggerEnter.Add(this, &MinionIncreaseAreaSystem::StepIn);
    area->triggerListener->onTriggerExit.Add(this, &MinionIncreaseAreaSystem::StepOut);
    entity->sceneObject->SetActive(true);
    ShowPrice(*area);

    const auto group = gameEvent->getCurrentFloorGroup();
    // Without a floor group or currency the area keeps the currency and icon it had.
    if (!group || !group->coinCurrency) return;
    area->coinCurrency = group->coinCurrency;
    area->upgradeMinerTentCanvas->SetCoinIcon(area->coinCurrency->IconBlackOutline());
}

void MinionIncreaseAreaSystem::ShowPrice(Area& area) {
    const bool isFull = IsFull(area);
    area.upgradeMinerTentCanvas->PlayAnimation(isFull ? SignMode::Max : SignMode::Idle);
    if (!isFull) area.upgradeMinerTentCanvas->UpdateUI(CoinsNeeded(area));
}

void MinionIncreaseAreaSystem::StepIn(Ref<Entity> entity, Ref<Collider> other) {
    Area& area = *entity->GetComponent<Area>();
    // A second player collider is ignored while one is inside. On a full pad innerPlayer stays
    // null, which also keeps OnUpdate from charging.
    if (!other->CompareTag(Tags::player) || area.innerPlayer || IsFull(area)) return;
    area.innerPlayer = other->GetSceneObject();
    area.upgradeMinerTentCanvas->PlayAnimation(SignMode::Enter);
    area.putStartTimer = 0;
    // The share is fixed on entry, so the time to pay hardly depends on the price. With 60 coins
    // due and an interval of 0.25 it is 15 coins, thus four payments.
    area.payAmountPerIntervalWhenEnter = CeilToInt(area.coinPutInterval * static_cast<float>(CoinsNeeded(area)));
}

void MinionIncreaseAreaSystem::StepOut(Ref<Entity> entity, Ref<Collider> other) {
    if (!other->CompareTag(Tags::player)) return;
    Area& area = *entity->GetComponent<Area>();
    ShowPrice(area);
    area.innerPlayer = nullptr;
    area.hasPaidFull = false;
    // Clearing innerPlayer and hasPaidFull together is what allows the next visit to pay again.
    area.putStartTimer = 0;
    area.payAmountPerIntervalWhenEnter = 0;
}

void MinionIncreaseAreaSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<MinionIncreaseAreaGroup>([&](MinionIncreaseAreaGroup& group) {
        Area& area = *group.data1;
        if (!area.innerPlayer || area.hasPaidFull) return;
        // The starting delay runs once per visit, and the payment interval counts only after it.
        // Each frame either advances one timer or pays.
        if (area.putStartTimer < area.putStartInterval)
            area.putStartTimer += deltaTime;
        else if (area.coinPutTimer < area.coinPutInterval)
            area.coinPutTimer += deltaTime;
        else
            Pay(area);
    });
}

void MinionIncreaseAreaSystem::Pay(Area& area) {
    const int coins = gameEvent->getCurrencyCount(area.coinCurrency);
    // Returns before the timer is reset, so an empty purse is looked at again every frame and
    // paying resumes as soon as coins come in.
    if (coins <= 0) return;
    gameEvent->PlayFlatSE(Tuning().putStoneSoundClip);
    area.coinPutTimer = 0;

    const int needed = CoinsNeeded(area);
    // The caps apply after the minimum of 1, so a payment exceeds neither the debt nor the purse.
    // With a share of 15, 7 due and 50 owned it is 7; with 4 owned it is 4.
    const int payment = std::min({std::max(1, area.payAmountPerIntervalWhenEnter), needed, coins});
    floor->minerAreaInsertedCoin += payment;
    gameEvent->onSetCurrency(area.coinCurrency, coins - payment);

    const auto coin = gameEvent->onGenerateCoin(area.coinCurrency->objectTemplate, area.innerPlayer->Position(),
                                                area.owner->transform);
    gameEvent->onPlayCoinEffect(coin, area.innerPlayer, area.upgradeMinerTentCanvas->GetSceneObject(), false);
    area.upgradeMinerTentCanvas->UpdateUI(needed - payment);
    // Equality is enough, since the payment is capped at what was needed.
    if (payment == needed) Purchase(area);
}

void MinionIncreaseAreaSystem::Purchase(Area& area) {
    // The count goes up and the part payment is cleared before anything below asks Status, so the
    // spawn target and the price shown are those of the new count.
    ++floor->minerCount;
    floor->minerAreaInsertedCoin = 0;
    area.putStartTimer = 0;
    // Stops further charging until the player steps off, so one visit buys at most one miner.
    area.hasPaidFull = true;
    gameEvent->onMinionAdded();
    gameEvent->onForceUpgrade(area.minionCountUpgradeType);
    SpawnOwnedMiners(area);
    // The sign would otherwise read 0 while he stays: it tells what the next miner costs.
    ShowPrice(area);
    gameEvent->onVibrate(HapticsType::Light);
    gameEvent->onPlaySE(Tuning().addMinionSoundClip, area.owner->sceneObject, 0, false, false, true);
    if (ads) ads->ShowInterstitial({}, AdTypeDefinition::InstAdTyppe_AddMiner);
}

}  // namespace Velmora
