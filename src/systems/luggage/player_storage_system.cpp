/*
 * Answers the stock events of the luggage systems from the lists in the player storage records, so
 * callers need no reference to this system.
 */
#include "systems/luggage/player_storage_system.h"

#include "model/components/craft_area_component.h"

namespace Velmora {

void PlayerStorageSystem::SetupEvents() {
    gameEvent->onChangeStockValue.Add(this, &PlayerStorageSystem::AddStockItem);
    gameEvent->getStockItemValue.Add(this, &PlayerStorageSystem::GetStockItemValue);
}

void PlayerStorageSystem::AddStockItem(Ref<DropItemAttribute> kind, int count) {
    entityManager->Foreach<PlayerStorageGroup>([&](PlayerStorageGroup& group) {
        auto& stock = group.data1->stockItemList;
        // A negative count takes away: 5 and -1 leave 4. The sum saturates instead of overflowing.
        stock.SetElement(kind, SaturatingAdd(stock[kind], count));
    });
}

int PlayerStorageSystem::GetStockItemValue(Ref<DropItemAttribute> kind) {
    int count = 0;
    entityManager->Foreach<PlayerStorageGroup>([&](PlayerStorageGroup& group) {
        // A kind that no list contains yields 0.
        if (group.data1->stockItemList.ContainsKey(kind)) count = group.data1->stockItemList[kind];
    });
    return count;
}

}  // namespace Velmora
