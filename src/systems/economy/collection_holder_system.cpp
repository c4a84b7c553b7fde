/*
 * Links the saved collection to the holder component of a spawned entity. On spawn, saved records
 * are matched by id to the database's items, and these items then carry the level and count
 * themselves. Adding an item changes the holder, announces the book and then saves. `Save`
 * rebuilds the records from the player's holder, so during play the holder leads and the records
 * follow. Buffs are applied when their own event asks for them, not directly by an addition.
 */
#include "systems/economy/collection_holder_system.h"

#include <algorithm>

#include "model/collection/collection_buff.h"
#include "model/collection/collection_item.h"
#include "model/components/collection_components.h"
#include "model/components/player_input_component.h"
#include "model/display/pop_up_parameter.h"
#include "model/save/player_in_game_save_data.h"

namespace Velmora {
namespace {

bool HasUpgradableCollectionItem(const std::vector<Ref<CollectionItem>>& items) {
    return std::ranges::any_of(items, [](Ref<CollectionItem> item) { return item->CanUpgrade(); });
}

}  // namespace

void CollectionHolderSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &CollectionHolderSystem::OnSpawnedEntity);
    gameEvent->onAddCollectionItemToHolder.Add(this, &CollectionHolderSystem::AddCollectionToHolder);
    gameEvent->onApplyPlayerCollecionBuffs.Add(this, &CollectionHolderSystem::ApplyPlayerCollectionBuffs);
    gameEvent->onSaveCollectionHolder.Add(this, &CollectionHolderSystem::Save);
    gameEvent->getCurrentCollectionItems.Set(this, &CollectionHolderSystem::GetCurrentCollectionItems);
    gameEvent->getHasUpgradableCollectionItem.Set(this, &CollectionHolderSystem::HasCurrentUpgradableCollectionItem);
}

void CollectionHolderSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto holder = entity->GetComponent<CollectionHolderComponent>();
    if (!holder) return;
    // The list is in place before the announcement, so a listener that asks for the current items
    // finds the loaded ones.
    holder->items = GetCollectionItemsFromSave(holder->collectionDatabase);
    AnnounceBook(holder->items);
}

CollectionHolderSystem::Items CollectionHolderSystem::GetCollectionItemsFromSave(
    Ref<CollectionDatabase> database) const {
    Items items;
    if (!database) return items;
    for (const auto& record : saveData->items) {
        const auto item =
            std::ranges::find_if(database->items, [&](Ref<CollectionItem> known) { return known->id == record->id; });
        // The next `Save` rebuilds the records from the holder, so a record skipped here is gone
        // from the save after it.
        if (item == database->items.end()) continue;
        (*item)->Load(record->level, record->currentCount);
        items.push_back(*item);
    }
    return items;
}

void CollectionHolderSystem::Save() {
    // Without a player's holder the old records stay as they are; clearing them before this check
    // would empty the save.
    const Ref<CollectionHolderComponent> holder = PlayerHolder();
    if (!holder) return;
    saveData->items.clear();
    for (const Ref<CollectionItem>& item : holder->items)
        saveData->items.push_back(
            std::make_shared<CollectionItemSaveData>(item->id, item->currentLevel, item->currentCount));
}

void CollectionHolderSystem::AddCollectionToHolder(Ref<CollectionItem> item, Ref<CollectionHolderComponent> holder) {
    // An item already in the book only has its count raised and gets no second entry.
    if (std::ranges::count(holder->items, item) > 0) {
        item->IncrementCount();
    } else {
        // The item is a shared object and could still carry values from earlier use, so it is
        // reset before it enters the book.
        item->ResetRuntime();
        holder->items.push_back(item);
    }
    AnnounceBook(holder->items);
    gameEvent->onShowPopUpUI(
        PopUpParameter{.icon = item->icon, .text = "+1", .delay = 1, .scale = PopUpParameter::itemScale});
    Save();
    // The size is taken after the change: a new item in a book of 3 reports 4, a duplicate reports
    // 3.
    gameEvent->onByteBrewEventCollectionAdded(item, static_cast<int>(holder->items.size()));
}

void CollectionHolderSystem::AnnounceBook(const Items& items) {
    gameEvent->onApplyCurrentUpgradesAndCollectionBuffs();
    gameEvent->onUpdateCollectionButtonUpgrdeArrow(HasUpgradableCollectionItem(items));
}

void CollectionHolderSystem::ApplyPlayerCollectionBuffs() {
    // This walks a copy, so a buff may change the holder's list meanwhile. The holder passed on
    // exists, since without one the copy is empty and the loop does not run.
    for (const Ref<CollectionItem>& item : GetCurrentCollectionItems())
        item->buff->ApplyBuff(item->currentLevel, PlayerHolder(), *gameEvent);
}

CollectionHolderSystem::Items CollectionHolderSystem::GetCurrentCollectionItems() {
    const Ref<CollectionHolderComponent> holder = PlayerHolder();
    return holder ? holder->items : Items{};
}

bool CollectionHolderSystem::HasCurrentUpgradableCollectionItem() {
    return HasUpgradableCollectionItem(GetCurrentCollectionItems());
}

Ref<CollectionHolderComponent> CollectionHolderSystem::PlayerHolder() const {
    const Ref<PlayerGroup> player = Player();
    return player ? player->entity->GetComponent<CollectionHolderComponent>() : nullptr;
}

}  // namespace Velmora
