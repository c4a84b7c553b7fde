// Keeps the player's collection book: fills it from the save, adds what chests hand over, writes it back after every
// change and applies its buffs. Its set-up is also what first gives the player their power, capacity and speed.
#pragma once

#include <memory>
#include <vector>

#include "systems/framework/game_system.h"

namespace Velmora {

struct CollectionDatabase;
struct CollectionSaveData;

class CollectionHolderSystem final : public AGameSystem {
public:
    explicit CollectionHolderSystem(std::shared_ptr<CollectionSaveData> saveData) : saveData(std::move(saveData)) {}

    void SetupEvents() override;

private:
    using Items = std::vector<Ref<CollectionItem>>;

    void OnSpawnedEntity(Ref<Entity> entity);
    /// Records whose id the database lacks are left out.
    Items GetCollectionItemsFromSave(Ref<CollectionDatabase> database) const;
    void Save();
    void AddCollectionToHolder(Ref<CollectionItem> item, Ref<CollectionHolderComponent> holder);
    void AnnounceBook(const Items& items);
    void ApplyPlayerCollectionBuffs();
    Items GetCurrentCollectionItems();
    bool HasCurrentUpgradableCollectionItem();
    Ref<CollectionHolderComponent> PlayerHolder() const;

    std::shared_ptr<CollectionSaveData> saveData;
};

}  // namespace Velmora
