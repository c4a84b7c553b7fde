/*
 * Ore goes piece by piece from its holder to the pallet, under one flag that both ways in must
 * raise before they run HandOverIE. OnEnter turns a carrier away while isExchanging is up, whereas
 * PutMinecartOreIE waits for it to come down. HandOverIE lowers the flag itself only for an empty
 * batch; otherwise the flag is still up when the routine raises onExchangeDropItem and ends.
 * Pieces stay in the holder's list until the whole batch has been laid out.
 */
#include "systems/mining/resource_storage_space_system.h"

#include "ecs/collider_trigger_listener.h"
#include "model/components/drop_item_component.h"
#include "model/components/minecart_component.h"
#include "model/components/player_input_component.h"
#include "model/resources_data.h"
#include "systems/framework/delivery.h"
#include "systems/framework/tween_system.h"

namespace Velmora {
namespace {

/// How long a piece is in the air on its way to the pallet.
constexpr float storageArcTime = 0.8f;

}  // namespace

void ResourceStorageSpaceSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &ResourceStorageSpaceSystem::OnSpawnedEntity);
    gameEvent->onSearchStorageSpace.Add(this, &ResourceStorageSpaceSystem::SearchStorageSpace);
    gameEvent->onPutMinecartDorpItems.Add(this, &ResourceStorageSpaceSystem::PutMinecartOre);
}

void ResourceStorageSpaceSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const Space space = entity->GetComponent<ResourceStorageSpaceComponent>();
    if (!space) return;
    space->listener->owner = entity;
    space->listener->onTriggerEnter.Add(this, &ResourceStorageSpaceSystem::OnEnter);
    space->listener->onTriggerExit.Add(this, &ResourceStorageSpaceSystem::OnExit);
    space->position = entity->transform->Position();
}

void ResourceStorageSpaceSystem::OnEnter(Ref<Entity> spaceEntity, Ref<Collider> other) {
    const Space space = spaceEntity->GetComponent<ResourceStorageSpaceComponent>();
    const auto carrier = CarrierReadyToDeliver(other);
    // Worked out before the flag is raised below, since afterwards it would come out false for the
    // very carrier being served.
    const bool isServed =
        carrier && !gameStat->isExchanging && !ItemsOfType(carrier->dropItems, DropItemType::RareOre).empty();
    // A carrier without ore gets in as well: HandOverIE finds the batch empty and lowers the flag
    // again.
    if (carrier && !gameStat->isExchanging) {
        gameStat->isExchanging = true;
        carrier->isRelease = true;
        space->innerCollector = carrier;
        StartSequence(PutOreIE(space, carrier));
    }
    // Ore that meets a lift that is away, or a hand-over of his that still runs, waits for his next step on, as the
    // lift's rules keep it. Only a load without ore is told why nothing happens.
    const auto offer = [](auto visitor) {
        return PadOffer{.isRefused = ItemsOfType(visitor->dropItems, DropItemType::RareOre).empty()};
    };
    if (Routine visit = padWatch.Visit(space->collider, other, isServed, offer, "ORE ONLY", *gameEvent))
        StartSequence(std::move(visit));
}

// Stepping off does not stop a hand-over that has begun.
void ResourceStorageSpaceSystem::OnExit(Ref<Entity> spaceEntity, Ref<Collider> other) {
    padWatch.Leave(spaceEntity->GetComponent<ResourceStorageSpaceComponent>()->collider, other);
}

Routine ResourceStorageSpaceSystem::PutOreIE(Space space, Ref<NaturalResourceCollectorComponent> carrier) {
    // The batch is a copy with just the ore, while the pointer leads to the full list, so other
    // items stay with the carrier.
    co_await HandOverIE(space, ItemsOfType(carrier->dropItems, DropItemType::RareOre), &carrier->dropItems, carrier);
    carrier->isRelease = false;
}

void ResourceStorageSpaceSystem::PutMinecartOre(Ref<MinecartComponent> minecart) {
    if (minecart->oreDropItems.empty()) return;
    const Vec3 cartPosition = minecart->owner->transform->Position();
    if (const Ref<Entity> nearest = entityManager->GetClosestEntityToPoint<ResourceStorageSpaceGroup>(cartPosition))
        StartSequence(PutMinecartOreIE(nearest->GetComponent<ResourceStorageSpaceComponent>(), minecart));
}

Routine ResourceStorageSpaceSystem::PutMinecartOreIE(Space space, Ref<MinecartComponent> minecart) {
    while (gameStat->isExchanging) co_await NextFrame();
    // Nothing is awaited between the end of the loop and this line, so no other sequence can raise
    // the flag in between.
    gameStat->isExchanging = true;
    // The load is read only after the wait, so it includes ore that was added meanwhile. If an
    // earlier sequence has emptied the cart by then, the batch is empty and the flag comes down at
    // once.
    co_await HandOverIE(space, minecart->oreDropItems, &minecart->oreDropItems, nullptr);
}

Routine ResourceStorageSpaceSystem::HandOverIE(Space space, Items batch, Items* heldIn,
                                               Ref<NaturalResourceCollectorComponent> carrier) {
    // With nothing to sell the lift would never run, and so never free itself.
    if (batch.empty()) {
        gameStat->isExchanging = false;
        co_return;
    }
    DeliveryPacing pacing(Tuning(), batch.size());
    StorageGrid grid{.size = space->storageSpaceSize, .offset = space->storageSpaceOffset};
    Items taken;
    for (int index = static_cast<int>(batch.size()) - 1; index >= 0; --index) {
        const Ref<DropItemComponent> item = batch[index];
        gameEvent->onPutItemEffect(item, item->owner->sceneObject,
                                   grid.NextPlace(*item->attribute) + space->targetObject->Position());
        taken.push_back(item);
        if (carrier) {
            gameEvent->onDropItemAdjustmentPosition(carrier, item, index);
            // The list keeps its full length during the loop, so the pieces already placed are
            // subtracted: with 10 held and a grid count of 3, the display gets 7.
            gameEvent->onChangeStoneListCount(static_cast<int>(heldIn->size()) - grid.count,
                                              carrier->currentItemCapacity);
            gameEvent->onVibrate(HapticsType::Light);
        }
        co_await pacing.AfterItem();
        if (carrier) PlaySE(Tuning().putStoneSoundClip);
    }

    co_await NextFrame();
    // Each piece is erased by itself instead of clearing the list, which may also hold items
    // outside this batch.
    for (const Ref<DropItemComponent>& item : taken) {
        item->owner->transform->SetParent(space->owner->transform);
        std::erase(*heldIn, item);
    }
    // Gives the last piece its time in the air before the batch is sold.
    co_await TweenSystem::WaitTime(storageArcTime);
    // A cart's load has no carrier, so the player stands as the seller.
    const Ref<Entity> seller = carrier ? carrier->owner : Player()->entity;
    gameEvent->onExchangeDropItem(space->targetObject, seller->sceneObject, taken);
}

ResourceStorageSpaceSystem::Space ResourceStorageSpaceSystem::SearchStorageSpace(Ref<DropItemAttribute> kind) {
    const auto first = entityManager->GetFirstGroup<ResourceStorageSpaceGroup>();
    // Any other kind gets null, even when the floor has a pad.
    return first && kind->dropItemType == DropItemType::RareOre ? first->data1 : nullptr;
}

}  // namespace Velmora
