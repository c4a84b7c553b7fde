/*
 * Chests open by nearness, without a trigger: each frame the distance from every opener to every
 * chest is measured. Opening one records its id in the floor's save data, gives a random item to
 * the opener, and then shows an ad and the panel for the item. When the chest spawns again, the
 * saved id has it removed at once. Bonus and debug requests share the giving step but leave the
 * chests and their saved ids untouched.
 */
#include "systems/items/treasure_chest_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "model/collection/collection_item.h"
#include "model/components/collection_components.h"
#include "model/components/player_input_component.h"
#include "model/save/floor_save_data.h"
#include "model/utility/random_choice.h"
#include "services/ads/ad_type_definition.h"
#include "services/ads/advertizement_utility.h"

namespace Velmora {
namespace {

/// Null when the chest has nothing to draw from.
Ref<CollectionItem> DrawItem(const TreasureChestComponent& chest) {
    return chest.collectionDatabase ? ListUtility::GetRandomElement(chest.collectionDatabase->items) : nullptr;
}

}  // namespace

void TreasureChestSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &TreasureChestSystem::OnSpawnedEntity);
    gameEvent->onRewardBonusCollectionItem.Add(this, &TreasureChestSystem::RewardBonusCollectionItem);
    gameEvent->onDebugGetRandomCollectionItem.Add(this, &TreasureChestSystem::DebugGetRandomCollectionItem);
}

void TreasureChestSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto chest = entity->GetComponent<TreasureChestComponent>();
    if (!chest) return;
    // Set in both directions, so an entity that is used again does not keep the state of an
    // earlier chest.
    chest->isOpened = std::ranges::count(floor->openedChestIDs, chest->id) > 0;
    if (chest->isOpened) gameEvent->onRemovedEntity(entity);
}

void TreasureChestSystem::OnUpdate(float /*deltaTime*/) {
    entityManager->Foreach<TreasureChestOpenerGroup>([this](TreasureChestOpenerGroup& opener) {
        const Vec3 position = opener.entity->transform->Position();
        entityManager->Foreach<TreasureChestGroup>([&](TreasureChestGroup& chest) {
            // The radius itself is outside: with a radius of 2, a distance of 1.9 opens the chest
            // and 2 does not.
            if (glm::distance(position, chest.entity->transform->Position()) < chest.data1->touchToOpenRadius)
                OpenChest(*chest.data1, opener.entity);
        });
    });
}

void TreasureChestSystem::OpenChest(TreasureChestComponent& chest, Ref<Entity> opener) {
    // OnUpdate calls this on every frame that an opener stands in range. Testing and setting the
    // flag in one step lets the first call through and stops the rest, so the chest pays out once.
    if (std::exchange(chest.isOpened, true)) return;
    chest.animator->SetTrigger("tri_open");
    // Before the ad, which may cost the game its focus and so save it: the item and the chest are saved together.
    floor->openedChestIDs.push_back(chest.id);
    const Ref<CollectionItem> item = DrawItem(chest);
    // A chest with nothing to draw from still opens and is saved as opened; just the gift and the
    // panel are left out.
    if (item) Give(item, opener);
    // The callback is empty, so nothing here is tied to the end of the ad: the lines below run as
    // soon as the call returns.
    advertizementUtility->ShowInterstitial([] {}, AdTypeDefinition::InstAdTyppe_OpenChest);
    chest.pedestalObject->SetActive(false);
    if (item) gameEvent->onShowNewCollectionItemPanel(item);
    gameEvent->onVibrate(HapticsType::Medium);
}

// A receiver without a holder component gets nothing, and the caller is not told.
void TreasureChestSystem::Give(Ref<CollectionItem> item, Ref<Entity> receiver) {
    if (const auto holder = receiver->GetComponent<CollectionHolderComponent>())
        gameEvent->onAddCollectionItemToHolder(item, holder);
}

// Goes straight to the player and does nothing while there is none.
void TreasureChestSystem::RewardBonusCollectionItem(Ref<CollectionItem> item) {
    if (const auto player = Player()) Give(item, player->entity);
}

void TreasureChestSystem::DebugGetRandomCollectionItem() {
    const auto chest = entityManager->GetFirstGroup<TreasureChestGroup>();
    const Ref<Entity> opener = entityManager->GetFirst<TreasureChestOpenerGroup>();
    // Draws from the first chest without opening it, so that chest can still be opened in play.
    // Both a chest and an opener must exist.
    const Ref<CollectionItem> item = chest && opener ? DrawItem(*chest->data1) : nullptr;
    if (!item) return;
    gameEvent->onShowNewCollectionItemPanel(item);
    Give(item, opener);
}

}  // namespace Velmora
