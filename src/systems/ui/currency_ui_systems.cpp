/*
 * Two systems of the same shape, one for coins and one for tokens, both listening to the same
 * currency update. Each compares the currency in the event with its own and ignores the rest. A
 * counter is hidden when it spawns and appears with the first update that matches.
 */
#include "systems/ui/currency_ui_systems.h"

#include "engine/widgets/image.h"
#include "model/components/hud_components.h"
#include "model/economy/currency_definition.h"
#include "views/hud/currency_canvases.h"

namespace Velmora {

namespace {

constexpr int tokenShopSection = 4;

// The one effect flag fills both of the last arguments: a change from 10 to 15 with the effect
// becomes UpdateUI(10, 15, true, true).
void ShowCount(ACurrencyCanvas& counter, int initialCount, int newCount, bool useEffect) {
    counter.ShowUI();
    counter.UpdateUI(initialCount, newCount, useEffect, useEffect);
}

}  // namespace

void CoinUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &CoinUISystem::OnSpawnedEntity);
    gameEvent->onCoinUISetCurrency.Add(this, &CoinUISystem::SetCurrency);
    // The pack carries the old count, the new count and the effect flag through to ShowCount
    // unchanged.
    gameEvent->onUpdateCurrencyUI.Add(this, [this](Ref<CurrencyDefinition> currency, auto... change) {
        if (component && currency == component->currency) ShowCount(*component->canvas, change...);
    });
}

void CoinUISystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto holder = entity->GetComponent<CoinUIComponent>();
    if (!holder) return;
    component = holder;
    component->canvas->HideUI();
}

// Decides which updates the coin counter accepts from now on. The count is reset to zero without
// effects, so that no amount of the previous currency stays beside the new icon; the next matching
// update brings the real one.
void CoinUISystem::SetCurrency(Ref<CurrencyDefinition> currency) {
    if (!component) return;
    component->currency = currency;
    component->canvas->icon->sprite = currency->IconBlackOutline();
    component->canvas->UpdateUI(0, 0, false, false);
}

void TokenUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &TokenUISystem::OnSpawnedEntity);
    gameEvent->onUpdateCurrencyUI.Add(this, [this](Ref<CurrencyDefinition> currency, auto... change) {
        if (component && currency == component->tokenCurrency) ShowCount(*component->canvas, change...);
    });
}

void TokenUISystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto holder = entity->GetComponent<TokenUIComponent>();
    if (!holder) return;
    component = holder;
    component->canvas->HideUI();
    component->canvas->OnClickAddButton.Set(this, [this] { gameEvent->onShowShopPanel(tokenShopSection); });
}

}  // namespace Velmora
