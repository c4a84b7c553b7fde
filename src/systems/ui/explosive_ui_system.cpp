/*
 * Passes events to the explosive button and its panel, and the player's clicks back to the hub.
 * The canvas is wired once, when its entity spawns, and starts hidden. Explosives are gained here
 * in two ways, for currency or for an ad, and both end in GrantOffer. The product in the component
 * supplies the item, the count and the price.
 */
#include "systems/ui/explosive_ui_system.h"

#include "model/components/explosive_components.h"
#include "model/components/menu_components.h"
#include "model/components/player_input_component.h"
#include "model/resources_data.h"
#include "services/ads/advertizement_utility.h"
#include "views/hud/explosive_canvas.h"

namespace Velmora {

void ExplosiveUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &ExplosiveUISystem::OnSpawnedEntity);
    gameEvent->onShowExplosiveUI.Add(this, [this](int count) { View().ShowUI(count); });
    gameEvent->onUpdateExplosiveUI.Add(this, [this](int count) { View().explosiveButton->UpdateUI(count); });
    gameEvent->onEnableExplosiveButton.Add(this, &ExplosiveUISystem::EnableExplosiveButton);
    gameEvent->onDisableExplosiveButton.Add(this, [this] {
        if (component) View().explosiveButton->DisableUI();
    });
    gameEvent->onHideAddExplosivePanel.Add(this, [this] {
        if (component) View().addExplosivePanel->HideUI();
    });
    gameEvent->onShowExplosiveAddPanel.Add(this, [this](int) { View().ShowAddExplosivePanel(); });
}

ExplosiveCanvas& ExplosiveUISystem::View() const { return *component->canvas; }

void ExplosiveUISystem::OnSpawnedEntity(Ref<Entity> entity) {
    using Self = ExplosiveUISystem;
    // The first canvas is kept: once component is set, the test stops before TryGetComponent could
    // overwrite it.
    if (component || !entity->TryGetComponent(component)) return;
    View().SetupUI(component->explosiveItemProduct.currencyCost);
    View().explosiveButton->OnClicked.Set(this, &Self::OnExplosiveButtonClicked);
    View().OnAddExplosivePanelPreShown.Set(this, &Self::OnAddExplosivePanelPreShown);

    AddExplosivePanel& panel = *View().addExplosivePanel;
    panel.GetCanBuyExplosive.Set(this, &Self::CanBuyExplosive);
    panel.GetExplosiveCount.Set(this, &Self::GetExplosiveCount);
    panel.OnClickAddButton.Set(this, &Self::OnClickAddExplosiveButton);
    panel.OnClickRewardButton.Set(this, &Self::OnClickRewardExplosiveButton);
    panel.OnPlaySE.Set(this, [this] { gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true); });
    // Gives back the control that OnAddExplosivePanelPreShown took away.
    panel.OnHidden.Set(this, [this] { gameEvent->onChangePlayable(true); });
    View().HideUI();
}

// A count of 0 shows the button in its empty form, while 1 or more shows the usual one.
void ExplosiveUISystem::EnableExplosiveButton(int explosiveCount) {
    if (explosiveCount <= 0)
        View().explosiveButton->ZeroExplosiveUI();
    else
        View().explosiveButton->ShowUI();
}

void ExplosiveUISystem::OnExplosiveButtonClicked() {
    // A player entity without the collector component makes the click do nothing.
    if (const auto collector = Player()->entity->GetComponent<ExplosiveItemCollectorComponent>())
        gameEvent->onPutUpExplosiveItem(collector);
}

void ExplosiveUISystem::OnAddExplosivePanelPreShown() {
    // The order matters: a panel that closes may turn play back on, as the collection book does
    // when it is hidden, so the block has to come last.
    gameEvent->onHideAllUIPanels();
    gameEvent->onChangePlayable(false);
}

// Asks for the full price of the offer at the moment of the call, so the answer follows the
// player's balance.
bool ExplosiveUISystem::CanBuyExplosive() {
    const ExplosiveItemProduct& offer = component->explosiveItemProduct;
    return gameEvent->onHasCurrencyCount(offer.currency, offer.currencyCost);
}

int ExplosiveUISystem::GetExplosiveCount() {
    return gameEvent->getExplosiveCount(component->explosiveItemProduct.explosiveItem);
}

void ExplosiveUISystem::OnClickAddExplosiveButton() {
    const ExplosiveItemProduct& offer = component->explosiveItemProduct;
    GrantOffer();
    gameEvent->onDecreaseCurrency(offer.currency, offer.currencyCost);
    gameEvent->onByteBrewEventExplosiveButtonClicked();
}

// The reward, including the panel's callback, is copied into a function for ShowRewardAd and does
// not run here.
void ExplosiveUISystem::OnClickRewardExplosiveButton(std::function<void()> callback) {
    const auto reward = [this, callback] {
        // Granted before the callback, so a panel that asks for GetExplosiveCount in it gets the
        // raised number.
        GrantOffer();
        callback();
        gameEvent->onWatchedAds();
        gameEvent->onByteBrewEventRewardAds_AddTNT();
    };
    advertizementUtility->ShowRewardAd(reward, AdTypeDefinition::RewardAdType_Buy_TNT);
}

// Adds one whole offer, explosiveCount pieces, without touching the currency; the buying path
// takes the price itself.
void ExplosiveUISystem::GrantOffer() {
    const ExplosiveItemProduct& offer = component->explosiveItemProduct;
    gameEvent->onAddExplosiveItemCount(offer.explosiveItem, offer.explosiveCount);
}

}  // namespace Velmora
