/*
 * Keeps a display copy of the carried stones and the capacity, which the canvas fetches through
 * callbacks when it needs them. Hub events refresh that copy, and a separate one opens the panel
 * for a newly found kind. Both panels block play while shown and share the handlers that give it
 * back, with gameStat's currentOpenUI marking that this canvas holds the screen. Stone events that
 * come before the canvas has spawned are dropped.
 */
#include "systems/ui/stone_list_ui_system.h"

#include "model/components/menu_components.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/resources_data.h"
#include "services/ads/ad_type_definition.h"
#include "services/ads/advertizement_utility.h"
#include "views/menus/stone_list_canvas.h"

namespace Velmora {

void StoneListUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &StoneListUISystem::OnSpawnedEntity);
    gameEvent->onFirstGetStone.Add(this, &StoneListUISystem::ShowNewStonePanel);
    gameEvent->onSetupStoneList.Add(this, &StoneListUISystem::SetupStoneList);
    gameEvent->onUpdatePlayerCapacityUI.Add(this, [this](int capacity) { playerCapacity = capacity; });
    gameEvent->onChangeStoneListCount.Add(this, &StoneListUISystem::UpdateStoneListButton);
    gameEvent->onHideStoneListPanel.Add(this, [this] {
        if (component) component->canvas->HideStoneListPanel();
    });
}

void StoneListUISystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto spawned = entity->GetComponent<StoneListUIComponent>();
    if (!spawned) return;
    component = spawned;
    // The button stays hidden until the first stone count arrives in UpdateStoneListButton.
    component->canvas->HideButton();
    Setup();
}

void StoneListUISystem::Setup() {
    StoneListCanvas& canvas = *component->canvas;
    canvas.GetStoneList.Set(this, [this] { return stoneInfos; });
    canvas.GetMaxCount.Set(this, [this] { return playerCapacity; });
    canvas.OnStoneListButtonClicked.Set(this, [this] { gameEvent->onHideAllUIPanels(); });
    canvas.OnStoneListPanelShown.Set(this, &StoneListUISystem::OnStoneListPanelShown);
    canvas.OnStoneListPanelHidden.Set(this, &StoneListUISystem::OnAnyUIHidden);
    canvas.OnStoneListPaneCloseButtonClicked.Set(
        this, [this] { gameEvent->onPlaySE(Tuning().UIOKSoundClip, {}, 1, false, false, true); });
    // This panel can go straight to the shared handler, because ShowNewStonePanel sets
    // currentOpenUI itself.
    canvas.OnNewStonePanelShown.Set(this, &StoneListUISystem::OnAnyUIShown);
    canvas.OnNewStonePanelHidden.Set(this, &StoneListUISystem::OnNewStonePanelHidden);
    canvas.OnPlaySENewStone.Set(this, [this] { PlaySE(Tuning().newStoneSoundClip); });
}

// Prices are shown in coal except for rare ore, which takes the coin of the current floor group.
// If that group has no coin, the icon is null.
StoneUIData StoneListUISystem::DataOf(const DropItemAttribute& kind, int count) const {
    Ref<Sprite> priceIcon = component->coalIcon;
    if (kind.dropItemType == DropItemType::RareOre) {
        const Ref<CurrencyDefinition> coin = gameEvent->getCurrentFloorGroup()->coinCurrency;
        priceIcon = coin ? coin->IconBlackOutline() : nullptr;
    }
    const bool isFuel = kind.dropItemType == DropItemType::Coal || kind.dropItemType == DropItemType::HardCoal;
    return {kind.attributeImage, kind.price, count, priceIcon, kind.id, isFuel};
}

void StoneListUISystem::SetupStoneList(const SerializableDictionary<Ref<DropItemAttribute>, int>& stoneList) {
    if (!component) return;
    // The list is rebuilt from scratch, so kinds that are no longer carried disappear and none is
    // listed twice.
    stoneInfos.clear();
    for (const auto& [kind, count] : stoneList.elementList) stoneInfos.push_back(DataOf(*kind, count));
}

void StoneListUISystem::UpdateStoneListButton(int current, int max) {
    if (!component) return;
    component->canvas->UpdateStoneListButton(current, max);
    component->canvas->ShowButton();
}

void StoneListUISystem::ShowNewStonePanel(Ref<DropItemAttribute> attribute) {
    if (!component) return;
    // The count is fixed at 1, since this panel introduces a kind and does not show a stock.
    component->canvas->ShowNewStonePanel(DataOf(*attribute, 1));
    isPopUpOpen = true;
    gameStat->currentOpenUI = component->owner->sceneObject;
}

void StoneListUISystem::OnStoneListPanelShown() {
    // If another panel, or this canvas's new-stone panel, already holds the screen, the list
    // leaves its mark in place and skips the block, the vibration and the sound.
    if (gameStat->currentOpenUI) return;
    gameStat->currentOpenUI = component->owner->sceneObject;
    OnAnyUIShown();
    gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true);
}

void StoneListUISystem::OnAnyUIShown() {
    gameEvent->onChangePlayable(false);
    gameEvent->onVibrate(HapticsType::Light);
}

void StoneListUISystem::OnAnyUIHidden() {
    gameEvent->onChangePlayable(true);
    gameEvent->onVibrate(HapticsType::Tiny);
    gameStat->currentOpenUI = nullptr;
}

void StoneListUISystem::OnNewStonePanelHidden() {
    isPopUpOpen = false;
    OnAnyUIHidden();
    // The ad comes last, after the pop-up flag is cleared and play is given back. The utility may
    // be null, and the empty callback means nothing here waits for the ad to end.
    if (advertizementUtility) advertizementUtility->ShowInterstitial([] {}, AdTypeDefinition::InstAdTyppe_NewStone);
}

}  // namespace Velmora
