/*
 * Links the collection canvas to the item holder: the canvas asks for display data through
 * callbacks, and the answers are built afresh from the held items each time. Clicks come back as
 * CollectionUIData, a copy, so the live item is looked up again by its id before it is changed.
 * Opening the list or an announcement blocks play and fills gameStat->currentOpenUI, and
 * OnAnyUIHidden undoes both. The callbacks are set in Setup, once an entity with the component has
 * spawned.
 */
#include "systems/ui/collection_ui_system.h"

#include <algorithm>

#include "model/collection/collection_buff.h"
#include "model/collection/collection_item.h"
#include "model/components/menu_components.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "services/ads/ad_type_definition.h"
#include "services/ads/advertizement_utility.h"
#include "views/menus/collection_canvas.h"

namespace Velmora {

void CollectionUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &CollectionUISystem::OnSpawnedEntity);
    gameEvent->onShowNewCollectionItemPanel.Add(this, &CollectionUISystem::ShowNewCollectionItemPanel);
    // The hide request may come while no canvas has spawned, hence the test.
    gameEvent->onHideCollectionPanel.Add(this, [this] {
        if (component) component->canvas->HideCollectionPanel();
    });
    gameEvent->onUpdateCollectionButtonUpgrdeArrow.Add(this, &CollectionUISystem::UpdateCollectionButtonUpgradeArrow);
}

void CollectionUISystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto spawned = entity->GetComponent<CollectionUIComponent>();
    if (!spawned) return;
    // A later canvas replaces an earlier one and is wired anew by Setup. Entities without the
    // component leave the current one in place.
    component = spawned;
    Setup();
}

void CollectionUISystem::Setup() {
    const auto click = [this] { gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true); };
    CollectionCanvas& canvas = *component->canvas;
    canvas.GetCollection.Set(this, &CollectionUISystem::GetCurrentCollectionUIDataList);
    canvas.GetNewCollectionUIData.Set(this, &CollectionUISystem::GetCurrentCollectionUIData);
    canvas.OnUpgrade.Set(this, &CollectionUISystem::OnClickedUpgradeButton);
    // Opening the list first asks the other panels to close.
    canvas.OnCollectionButtonClicked.Set(this, [this, click] {
        click();
        gameEvent->onHideAllUIPanels();
    });
    canvas.OnCollectionPanelShown.Set(this, &CollectionUISystem::OnCollectionPanelShown);
    canvas.OnCollectionPanelHidden.Set(this, &CollectionUISystem::OnCollectionPanelHidden);
    canvas.OnCollectionPanelCloseButtonClicked.Set(this, click);
    canvas.OnCollectionDetailPanelShown.Set(this, click);
    canvas.OnCollectionDetailPanelHidden.Set(this, click);
    canvas.OnNewCollectionPanelHidden.Set(this, &CollectionUISystem::OnNewCollectionPanelHidden);
    canvas.OnPlaySENewCollection.Set(this, [this] { PlaySE(Tuning().newCollectionSoundClip); });
    // With nothing collected the button stays hidden; OnNewCollectionPanelHidden shows it after an
    // announcement.
    canvas.SetCollectionButtonShown(!saveData->items.empty());
    // The player may have been announced, and the book loaded, before this canvas.
    canvas.SetUpgradeArrowShown(gameEvent->getHasUpgradableCollectionItem());
}

// Takes a snapshot of the item for the canvas, so later changes to the item do not reach it. The
// buff is asked for its value at the current level and after one upgrade from that level, which
// lets the panel show both side by side. isNew depends on newCollectionItems and is therefore lost
// once the list has been closed.
CollectionUIData CollectionUISystem::DataOf(Ref<CollectionItem> item) const {
    const CollectionBuff& buff = *item->buff;
    return {.id = item->id,
            .displayName = item->displayName,
            .icon = item->icon,
            .desc = item->desc,
            .currentLevel = item->currentLevel,
            .currentCount = item->currentCount,
            .maxCount = item->MaxCount(),
            .initialValue = buff.GetInitialValue(),
            .valueBefore = buff.GetValueNow(item->currentLevel),
            .valueAfter = buff.GetValueAfterUpgrade(item->currentLevel),
            .valueDisplayTemplate = buff.ValueDisplayTemplate(),
            .isNew = std::ranges::count(newCollectionItems, item) > 0,
            .isUpgradable = item->CanUpgrade()};
}

std::vector<CollectionUIData> CollectionUISystem::GetCurrentCollectionUIDataList() const {
    std::vector<CollectionUIData> list;
    for (const Ref<CollectionItem>& item : gameEvent->getCurrentCollectionItems()) list.push_back(DataOf(item));
    return list;
}

// Refreshes data that the canvas already has. An item that is not held gives back the same data
// unchanged.
CollectionUIData CollectionUISystem::GetCurrentCollectionUIData(const CollectionUIData& uiData) const {
    const Ref<CollectionItem> item = HeldItem(uiData.id);
    return item ? DataOf(item) : uiData;
}

// A linear search by id through what the holder reports now.
Ref<CollectionItem> CollectionUISystem::HeldItem(const std::string& id) const {
    for (const Ref<CollectionItem>& item : gameEvent->getCurrentCollectionItems())
        if (item->id == id) return item;
    return nullptr;
}

void CollectionUISystem::OnClickedUpgradeButton(const CollectionUIData& uiData) {
    const Ref<CollectionItem> item = HeldItem(uiData.id);
    if (!item) return;
    // The level must rise first: the arrow, the buffs and the save that follow all work from the
    // new state.
    item->IncrementLevel();
    // The upgrade may have been the last one possible, so the holder is asked again instead of
    // leaving the arrow as it was.
    UpdateCollectionButtonUpgradeArrow(gameEvent->getHasUpgradableCollectionItem());
    gameEvent->onApplyCurrentUpgradesAndCollectionBuffs();
    gameEvent->onSaveCollectionHolder();
}

void CollectionUISystem::UpdateCollectionButtonUpgradeArrow(bool hasUpgradableItem) {
    if (component) component->canvas->SetUpgradeArrowShown(hasUpgradableItem);
}

void CollectionUISystem::OnCollectionPanelShown() {
    // If another UI already holds currentOpenUI, it keeps it, and play is not blocked a second
    // time.
    if (gameStat->currentOpenUI) return;
    gameStat->currentOpenUI = component->owner->sceneObject;
    gameEvent->onChangePlayable(false);
    gameEvent->onVibrate(HapticsType::Light);
}

void CollectionUISystem::OnCollectionPanelHidden() {
    // Closing the list ends the "new" mark of every item in it, as the player has had the chance
    // to see them.
    newCollectionItems.clear();
    OnAnyUIHidden();
}

void CollectionUISystem::OnAnyUIHidden() {
    gameEvent->onChangePlayable(true);
    gameEvent->onVibrate(HapticsType::Tiny);
    gameStat->currentOpenUI = nullptr;
}

// Announces a find and sets up the offer of a second copy. The callback keeps its own reference to
// the item, since it runs after this method has returned.
void CollectionUISystem::ShowNewCollectionItemPanel(Ref<CollectionItem> item) {
    const CollectionUIData data = DataOf(item);
    component->canvas->ShowNewCollectionPanel(data, [this, item] { ShowAdsThenGiveItem(item); });
    isPopUpOpen = true;
    gameEvent->onChangePlayable(false);
    gameStat->currentOpenUI = component->owner->sceneObject;
    // A chest has put its find into the book already.
    if (data.IsFirstCopy() || !HeldItem(item->id)) newCollectionItems.push_back(item);
}

// Closes the announcement's state before the ad is requested, so play and currentOpenUI are
// already released whether or not a reward follows. The second copy is given inside the callback
// handed to ShowRewardAd, not here.
void CollectionUISystem::ShowAdsThenGiveItem(Ref<CollectionItem> item) {
    OnNewCollectionPanelHidden();
    const auto give = [this, item] {
        gameEvent->onRewardBonusCollectionItem(item);
        gameEvent->onWatchedAds();
        gameEvent->onByteBrewEventRewardAds_DoubleCollectionItem(item->id);
    };
    advertizementUtility->ShowRewardAd(give, AdTypeDefinition::RewardAdType_CollectionItem_Double);
}

// Serves both ways out of an announcement: the canvas calls it on hiding, and ShowAdsThenGiveItem
// calls it directly.
void CollectionUISystem::OnNewCollectionPanelHidden() {
    isPopUpOpen = false;
    OnAnyUIHidden();
    component->canvas->SetCollectionButtonShown(true);
    gameEvent->onRequestReview();
}

}  // namespace Velmora
