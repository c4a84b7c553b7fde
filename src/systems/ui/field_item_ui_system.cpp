/*
 * Shows one pop-up for a field item and binds its buttons to that item for as long as the pop-up
 * lasts. Each button leads to onUseFieldItem, by way of a token payment, an ad or nothing at all.
 * Play is blocked from the opening until the canvas reports that it is hidden.
 */
#include "systems/ui/field_item_ui_system.h"

#include "model/components/field_item_components.h"
#include "model/components/menu_components.h"
#include "model/display/display_records.h"
#include "model/field_items/field_item.h"
#include "model/resources_data.h"
#include "services/ads/advertizement_utility.h"
#include "views/menus/field_item_canvas.h"

namespace Velmora {

void FieldItemUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        if (const auto holder = entity->GetComponent<FieldItemUIComponet>()) component = holder;
    });
    gameEvent->onShowFieldItemUI.Add(this, &FieldItemUISystem::ShowUI);
    // Answers false while no canvas has spawned.
    gameEvent->getIsFieldItemUIShowing.Set(this,
                                           [this] { return component && component->fieldItemCanvas->IsShowing(); });
}

void FieldItemUISystem::ShowUI(Ref<FieldItemComponent> item, const FieldItemUIShowParameter& parameter, int placement) {
    // An offer that comes while another UI is open is dropped, not queued.
    if (gameStat->currentOpenUI) return;
    isPopUpOpen = true;
    gameEvent->onChangePlayable(false);
    gameEvent->PlayFlatSE(Tuning().newStoneSoundClip);

    // New callbacks are built for every offer, because they capture the item and the placement by
    // value. Keeping those of an earlier offer would use the wrong item.
    FieldItemCanvas::Callbacks callbacks;
    callbacks.OnTokenButtonClicked = [this, item] { PayAndUseItem(item); };
    callbacks.OnFreeButtonClicked = [this, item] { gameEvent->onUseFieldItem(item, false); };
    // Get and Free do the same: one use, without payment and without an ad.
    callbacks.OnGetButtonClicked = callbacks.OnFreeButtonClicked;
    callbacks.OnRewardFreeButtonClicked = [=, this](auto done) { AdsAndUseItem(item, placement, false, done); };
    callbacks.OnRewardX2ButtonClicked = [=, this](auto done) { AdsAndUseItem(item, placement, true, done); };
    // The one place that ends the blocked state, whichever button closed the pop-up.
    callbacks.OnUIHidden = [this] {
        isPopUpOpen = false;
        gameEvent->onChangePlayable(true);
        gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true);
    };
    component->fieldItemCanvas->ShowUI(ConvertToUIData(*item->fieldItem, parameter), std::move(callbacks));
}

FieldItemUIData FieldItemUISystem::ConvertToUIData(const AFieldItem& fieldItem,
                                                   const FieldItemUIShowParameter& parameter) const {
    // A first offer displays a cost of 0 whatever the item's own tokenCost is; an item of 30
    // tokens shows 0 the first time and 30 after that.
    FieldItemUIData data{.title = fieldItem.displayName,
                         .icon = fieldItem.Icon(),
                         .tokenCost = parameter.isFirst ? 0 : fieldItem.tokenCost,
                         .canAfford = gameEvent->onHasCurrencyCount(fieldItem.tokenCurrency, fieldItem.tokenCost),
                         .isGift = parameter.isGift};
    // The item's class decides the detail by the display interface it implements. The tests run in
    // order, so an item with several takes the first that matches, and one with none leaves detail
    // at its default.
    if (const auto* described = dynamic_cast<const IFieldItemDisplay_Desc*>(&fieldItem))
        data.detail = FieldItemUIData_Desc{described->DisplayDesc(), described->DisplayBigDesc()};
    else if (const auto* counted = dynamic_cast<const IFieldItemDisplay_Count*>(&fieldItem))
        data.detail = FieldItemUIData_Count{counted->DisplayCountIcon(), counted->DisplayCount()};
    else if (const auto* change = dynamic_cast<const IFieldItemDisplay_BeforeAfter*>(&fieldItem))
        data.detail = FieldItemUIData_BeforeAfter{change->DisplayBefore(), change->DisplayAfter()};
    return data;
}

// Takes the item's own tokenCost and then uses the item once. The false marks a use that was not
// earned by an ad.
void FieldItemUISystem::PayAndUseItem(Ref<FieldItemComponent> item) {
    gameEvent->onDecreaseCurrency(item->fieldItem->tokenCurrency, item->fieldItem->tokenCost);
    gameEvent->onUseFieldItem(item, false);
}

void FieldItemUISystem::AdsAndUseItem(Ref<FieldItemComponent> item, int placement, bool isDouble,
                                      std::function<void()> onRewarded) {
    // Runs as the reward of the ad. It copies what it needs, since this method has returned by
    // then.
    const auto reward = [=, this] {
        gameEvent->onUseFieldItem(item, true);
        // Doubling means a second full use: with isDouble the item is used twice, otherwise once.
        if (isDouble) gameEvent->onUseFieldItem(item, true);
        onRewarded();
        gameEvent->onWatchedAds();
        if (isDouble)
            gameEvent->onByteBrewEventRewardAds_DoubleGiftBox(item->fieldItem->id);
        else
            gameEvent->onByteBrewEventRewardAds_GetRandomItem(item->fieldItem->id);
    };
    advertizementUtility->ShowRewardAd(reward, placement);
}

}  // namespace Velmora
