/*
 * Works in two stages, reaching and offering. `CheckGiftThreshold` marks each gift that the
 * delivered coal has reached and queues its index; `OfferNextGift` takes one from the queue when
 * the screen is free. It is tried right after a delivery and again on every update, so a gift that
 * has to wait needs no further delivery.
 */
#include "systems/economy/gift_threshold_system.h"

#include "model/components/floor_component.h"
#include "model/components/player_input_component.h"
#include "model/definitions/floor_definition.h"
#include "model/display/display_records.h"
#include "model/field_items/field_item.h"
#include "model/save/floor_save_data.h"

namespace Velmora {
namespace {

constexpr float lastDeliveryPause = 0.5f;

}  // namespace

void GiftThresholdSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &GiftThresholdSystem::OnSpawnedEntity);
    gameEvent->onCheckGiftThreshold.Add(this, &GiftThresholdSystem::CheckGiftThreshold);
}

void GiftThresholdSystem::OnSpawnedEntity(Ref<Entity> entity) {
    // Only the first such component is served, so the indices in `waiting` keep referring to one
    // list.
    if (component || !entity->TryGetComponent(component)) return;
    const Ref<FloorDefinition> floor = gameEvent->getCurrentFloorDefinition();
    component->giftRuntimeDatas.clear();
    if (!floor->giftThreshold) return;
    // What the saved coal has already reached counts as received, so loading the floor does not
    // hand it out again.
    for (const FloorGift& gift : floor->giftThreshold->gifts)
        component->giftRuntimeDatas.push_back(
            {gift, saveData->insertedCoal >= gift.GetThresholdCount(floor->coalNorma)});
}

void GiftThresholdSystem::CheckGiftThreshold(int currentCoal, int maxCoal) {
    if (!component) return;
    for (int index = 0; index < std::ssize(component->giftRuntimeDatas); ++index) {
        auto& [gift, isReceived] = component->giftRuntimeDatas[index];
        if (isReceived || gift.GetThresholdCount(maxCoal) > currentCoal) continue;
        // Marked on reaching, not on offering: with a threshold of 100, a delivery that brings the
        // coal to 110 queues the gift, and one to 130 passes it by.
        isReceived = true;
        waiting.push_back(index);
    }
    // The delivery that fills the tank sends the camera to the drill a moment later, and that should be seen.
    if (currentCoal >= maxCoal) pause = lastDeliveryPause;
    OfferNextGift();
}

void GiftThresholdSystem::OnUpdate(float deltaTime) {
    pause = std::max(pause - deltaTime, 0.0f);
    OfferNextGift();
}

void GiftThresholdSystem::OfferNextGift() {
    if (waiting.empty() || pause > 0) return;
    // A gift that cannot be shown now stays in the queue. The check for a showing item window
    // keeps a second gift from covering the first.
    if (!gameStat->playable || gameStat->currentOpenUI || gameEvent->getIsFieldItemUIShowing()) return;
    const int index = waiting.front();
    // The index leaves the queue before the events are raised, so a listener that leads back here
    // cannot offer the same gift twice.
    waiting.pop_front();
    const FloorGift gift = component->giftRuntimeDatas[index].gift;
    const auto item = gameEvent->onEnforceSpawnFieldItem(gift.fieldItem, Player()->entity->transform->Position());
    gameEvent->onShowFieldItemUI(item, {.isGift = true}, static_cast<int>(gift.fieldItem->itemType));
    gameEvent->onByteBrewEventGiftReceived(gift, index);
}

}  // namespace Velmora
