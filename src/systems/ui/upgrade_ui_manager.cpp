/*
 * Drives the upgrade panel and works out the coin rewards that come with ads. The spawn event
 * supplies the component with the canvas and the three upgrade kinds, and a later event stores the
 * floor's coin in it. Showing and updating both rebuild the whole panel from the current upgrade
 * states. Both ad rewards grow with the same measure of crew power, but they are scaled and
 * rounded differently.
 */
#include "systems/ui/upgrade_ui_manager.h"

#include <algorithm>
#include <cmath>

#include "model/components/menu_components.h"
#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/economy/upgrade_type.h"
#include "model/resources_data.h"
#include "services/ads/ad_type_definition.h"
#include "services/ads/advertizement_utility.h"

namespace Velmora {

void UpgradeUIManager::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &UpgradeUIManager::OnSpawnedEntity);
    gameEvent->onUpgradeUISetCoinCurrency.Add(this,
                                              [this](Ref<CurrencyDefinition> coin) { component->coinCurrency = coin; });
    gameEvent->onShowUpgradePanel.Add(this, &UpgradeUIManager::ShowUI);
    gameEvent->onUpdateUpgradeUI.Add(this, &UpgradeUIManager::UpdateUI);
    gameEvent->onHideUpgradePanel.Add(this, [this] { component->canvas->HideUI(); });
    gameEvent->onUpgradeCanvasFocusToUpgradeButtonPlayerPickaxe.Add(
        this, [this] { component->canvas->FocusToUpgradeButtonPlayerPickaxe(); });
    gameEvent->onGetInterstitialRewardCoin.Add(this, &UpgradeUIManager::GetInterstitialRewardCoin);
    // The instant upgrades raise the same canvas event as a button press, so they take the same
    // route to the hub.
    gameEvent->onInstantUpgradePlayerPickaxe.Add(this, [this] { component->canvas->OnPlayerPickaxeButtonClicked(); });
    gameEvent->onInstantUpgradePlayerCapacity.Add(this, [this] { component->canvas->OnPlayerCapacityButtonClicked(); });
    gameEvent->onInstantUpgradeMinerPickaxe.Add(this, [this] { component->canvas->OnMinerPickaxeButtonClicked(); });
}

void UpgradeUIManager::OnSpawnedEntity(Ref<Entity> entity) {
    const auto holder = entity->GetComponent<UpgradeUIManagerComponent>();
    if (!holder) return;
    component = holder;
    SetupUI();
}

void UpgradeUIManager::SetupUI() {
    // Makes one callback per upgrade kind. The kind is captured by value, because the callback
    // outlives this call.
    const auto buy = [this](Ref<UpgradeType> kind) {
        return [this, kind] { gameEvent->onUpgradeButtonClicked(kind); };
    };
    UpgradeCanvas& canvas = *component->canvas;
    canvas.OnPlayerPickaxeButtonClicked.Add(this, buy(component->upgradePlayerPickaxe));
    canvas.OnPlayerCapacityButtonClicked.Add(this, buy(component->upgradePlayerCapacity));
    canvas.OnMinerPickaxeButtonClicked.Add(this, buy(component->upgradeMinerPickaxe));
    canvas.OnRewardButtonClicked.Add(this, &UpgradeUIManager::OnRewardButtonClicked);
    canvas.OnCloseButtonClicked.Add(this, [this] { gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true); });
}

void UpgradeUIManager::ShowUI() {
    // The hide-all request also closes this panel, so showing has to come second.
    gameEvent->onHideAllUIPanels();
    component->canvas->ShowUI(GetData());
}

void UpgradeUIManager::UpdateUI() {
    // The counts are first announced before the floor has named its coin.
    if (component && component->coinCurrency) component->canvas->UpdateUI(GetData());
}

// The payment is handed to the ad service as a callback. The amount is worked out when it runs,
// then used for both the payout and the report so that the two agree.
void UpgradeUIManager::OnRewardButtonClicked() {
    const auto pay = [this] {
        const int amount = GetRewardCoin();
        gameEvent->onWatchedAds();
        gameEvent->onIncreaseCurrency(component->coinCurrency, amount);
        gameEvent->onByteBrewEventRewardAds_UpgradePanelAddCoin(amount);
    };
    advertizementUtility->ShowRewardAd(pay, AdTypeDefinition::RewardAdType_Get_Coin);
}

// The coin must be set by now, since its icon is read for the reward and for each row that has a
// status.
UpgradeCanvas::Data UpgradeUIManager::GetData() const {
    UpgradeCanvas::Data data{.playerPickaxe = GetButtonData(*component->upgradePlayerPickaxe),
                             .playerCapacity = GetButtonData(*component->upgradePlayerCapacity),
                             .minerPickaxe = GetButtonData(*component->upgradeMinerPickaxe)};
    // A row that is neither buyable nor at its maximum is short of what the next level requires.
    // One such row is enough to make the reward button beat.
    const auto lacksCoins = [](const UpgradeCanvas::ButtonData& row) { return !row.isInteractable && !row.isMax; };
    data.rewardCoin = {.coin = GetRewardCoin(),
                       .isBeating = std::ranges::any_of(
                           std::array{data.playerPickaxe, data.playerCapacity, data.minerPickaxe}, lacksCoins),
                       .coinIcon = component->coinCurrency->IconBlackOutline()};
    return data;
}

UpgradeCanvas::ButtonData UpgradeUIManager::GetButtonData(const UpgradeType& upgradeType) const {
    const std::shared_ptr<UpgradeStatus> status = gameStat->FindUpgrade(upgradeType.id);
    // An upgrade without a status is shown as maxed, so it can't be bought and does not set off
    // the beating.
    if (!status) return {.isMax = true};
    return {.isInteractable = !status->CheckIsLevelMax() && status->CheckGreaterRequire(*gameEvent),
            .isMax = status->CheckIsLevelMax(),
            .valueBefore = TruncateToInt(status->currentUpgradeValue * upgradeType.multiplyValueWhenDisplay),
            .valueAfter = TruncateToInt(status->nextUpgradeValue * upgradeType.multiplyValueWhenDisplay),
            .coinPrice = status->nextUpgradeCoinPrice,
            .coinIcon = component->coinCurrency->IconBlackOutline(),
            .level = status->level};
}

// Empty while the panel has not spawned or either pickaxe has no status; the callers then fall
// back to the default reward.
std::optional<float> UpgradeUIManager::GetCrewPower() const {
    if (!component) return {};
    const auto player = gameStat->FindUpgrade(component->upgradePlayerPickaxe->id);
    const auto miner = gameStat->FindUpgrade(component->upgradeMinerPickaxe->id);
    if (!player || !miner) return {};
    // The miner's pickaxe counts three times: a player value of 10 and a miner value of 4 give 22.
    return player->currentUpgradeValue + 3 * miner->currentUpgradeValue;
}

int UpgradeUIManager::GetRewardCoin() const {
    const std::optional<float> power = GetCrewPower();
    if (!power) return REWARD_COIN_DEFAULT;
    // A quarter of the power, rounded down to a whole number of steps. If the step were 10, a
    // power of 430 would give 107.5, then 10.75 steps, cut to 10, and so 100 coins.
    const float steps = *power * 0.25f / REWARD_COIN_ROUND_TO;
    // Infinity is caught before the conversion to int, which has no value for it. The saturating
    // product stops at the limit instead of overflowing.
    return std::isinf(steps) ? 0 : SaturatingMultiply(TruncateToInt(steps), REWARD_COIN_ROUND_TO);
}

// Pays in the floor group's own coin, so it does not depend on the panel having one. Without a
// group the result is empty.
CurrencyAmount UpgradeUIManager::GetInterstitialRewardCoin() {
    const Ref<FloorGroup> group = gameEvent->getCurrentFloorGroup();
    if (!group) return {};
    const std::optional<float> power = GetCrewPower();
    if (!power) return {group->coinCurrency, REWARD_COIN_DEFAULT};
    // A thirtieth of the power, rounded up, so that even a small positive power earns one full
    // step. If the step were 10, a power of 430 would give about 1.43 steps, raised to 2, and so
    // 20 coins.
    return {group->coinCurrency,
            SaturatingMultiply(CeilToInt(*power / 30 / INTERSTITIAL_COIN_ROUND_TO), INTERSTITIAL_COIN_ROUND_TO)};
}

}  // namespace Velmora
