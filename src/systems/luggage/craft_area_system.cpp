/*
 * Lets a player who stands on a pad pay for an object item by item. The trigger events set isStay
 * and the shared stayCharacter, and the update first counts down a wait and then delivers at a
 * steady pace. Each delivery takes one item from the stock through the game events, counts it and
 * sends a visible copy flying to the pad. The count does not wait for the flight, so the object
 * can appear while items are still in the air.
 */
#include "systems/luggage/craft_area_system.h"

#include "model/definitions/ease_definition.h"
#include "model/definitions/require_resource_attribute.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"
#include "systems/luggage/luggage_support.h"

namespace Velmora {

void CraftAreaSystem::SetupEvents() { gameEvent->onSpawnedEntity.Add(this, &CraftAreaSystem::SetupArea); }

void CraftAreaSystem::SetupArea(Ref<Entity> entity) {
    const auto area = entity->GetComponent<CraftAreaComponent>();
    if (!area) return;
    area->listener->owner = entity;
    area->listener->onTriggerEnter.Add(this,
                                       [this](Ref<Entity> pad, Ref<Collider> other) { SetStay(pad, other, true); });
    area->listener->onTriggerExit.Add(this,
                                      [this](Ref<Entity> pad, Ref<Collider> other) { SetStay(pad, other, false); });
}

void CraftAreaSystem::SetStay(Ref<Entity> entity, Ref<Collider> other, bool isStay) {
    if (!other->CompareTag(Tags::player)) return;
    const auto area = entity->GetComponent<CraftAreaComponent>();
    area->isStay = isStay;
    // Each entry starts the wait again, so merely crossing the pad pays nothing if it is quicker
    // than waitTime.
    if (isStay) area->waitTimer = Tuning().waitTime;
    gameStat->stayCharacter = isStay ? other->GetSceneObject() : nullptr;
}

void CraftAreaSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<CraftAreaGroup>([&](CraftAreaGroup& group) {
        CraftAreaComponent& area = *group.data1;
        if (!area.isStay) return;
        // The clamp makes the exact comparison with 0 below reliable: 0.01 left and a step of 0.02
        // give 0, not -0.01.
        area.waitTimer = std::max(area.waitTimer - deltaTime, 0.0f);
        if (area.waitTimer == 0) DeliveryResource(area, deltaTime);
    });
}

void CraftAreaSystem::DeliveryResource(CraftAreaComponent& area, float deltaTime) {
    RequireAttributeList& level = area.requireAttribute->requireAttributesList.at(area.requireAttribute->requireLevel);
    const auto isComplete = [&] { return std::ranges::all_of(level.requireAttributes, &RequireAttribute::isEnough); };
    if (isComplete()) return;
    if (area.deliverTimer < Tuning().deliverTime) {
        // The update that fills the timer does not deliver yet. With a deliverTime of 0.5 and
        // steps of 0.25, two updates fill it and the third delivers.
        area.deliverTimer += deltaTime;
        return;
    }
    const auto next = std::ranges::find_if(level.requireAttributes, [this](const RequireAttribute& need) {
        // Without a subscriber to getStockItemValue, stock counts as available.
        return !need.isEnough && (!gameEvent->getStockItemValue || gameEvent->getStockItemValue(need.attribute) >= 1);
    });
    // The timer stays full here, so delivery resumes at once when a needed item comes into stock.
    if (next == level.requireAttributes.end() || !gameStat->stayCharacter) return;

    area.deliverTimer = 0;
    const Vec3 from = gameStat->stayCharacter->Position();
    const Vec3 pad = area.owner->transform->Position();
    StartSequence(DeliveryResourceIE(from, pad, gameEvent->onDeliverySpawnDropItem(next->attribute, from)->transform));
    next->isEnough = ++next->count >= next->requireCount;
    gameEvent->onChangeStockValue(next->attribute, -1);
    // Reached as complete only by the delivery that fills the last need, since a complete pad
    // returns at the top. That is why the object is built once.
    if (isComplete()) TakeFromPool(level.craftObject)->transform->SetPosition(pad + Axis::up);
}

Routine CraftAreaSystem::DeliveryResourceIE(Vec3 from, Vec3 pad, Ref<Transform> item) {
    // Three quarters of the way from the pad to the character and 3 above the pad: with the pad at
    // x 0 and the character at x 4, this is x 3.
    const Vec3 top = WithY(Lerp(pad, from, 0.75f), pad.y + 3);
    co_await TweenSystem::Tween(1, [=](float progress) {
        const EaseDefinition& eases = Eases();
        const float share = eases.easeOut.Evaluate(progress);
        Approach(item, Lerp(top, pad, share), share);
        // The curve is read at double speed, so the scale aimed at reaches the curve's end value
        // at half the flight.
        const Vec3 swollen = Lerp(Vec3(3), Vec3(0), eases.easeOut.Evaluate(2 * progress));
        item->SetLocalScale(Lerp(item->LocalScale(), swollen, eases.easeInOut.Evaluate(progress)));
    });
}

}  // namespace Velmora
