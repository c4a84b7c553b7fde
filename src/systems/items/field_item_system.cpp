/*
 * Each entity that carries a field item gets its trigger wired when it spawns. Entering the
 * trigger raises the item's isHit flag, leaving it lowers it, and the pass in OnUpdate turns a
 * raised flag into one offer. Taking an item comes back as game events: one applies the effect,
 * another flies the item to the player and then removes it. The saved records hold end times as
 * dates on the clock, not as seconds left, so LoadSaveData can resume an unfinished effect at
 * start-up.
 */
#include "systems/items/field_item_system.h"

#include "ecs/collider_trigger_listener.h"
#include "engine/time.h"
#include "model/components/field_item_components.h"
#include "model/components/player_input_component.h"
#include "model/display/display_records.h"
#include "model/field_items/field_item.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "systems/framework/tween_system.h"

namespace Velmora {
namespace {

constexpr float flightSeconds = 0.8f;
constexpr float flightSwell = 3.5f;

}  // namespace

void FieldItemSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &FieldItemSystem::SetUp);
    gameEvent->onUseFieldItem.Add(this, &FieldItemSystem::UseItem);
    gameEvent->onFieldItemGetEffect.Add(this, &FieldItemSystem::GetEffect);
    gameEvent->onSetFieldItemSaveData.Add(this, &FieldItemSystem::SetSaveData);
    gameEvent->onAddTimer.Add(this, &FieldItemSystem::AddTimer);
}

void FieldItemSystem::OnUpdate(float) { entityManager->Foreach<FieldItemGroup>(this, &FieldItemSystem::ShowUIIfHit); }

void FieldItemSystem::SetUp(Ref<Entity> entity) {
    const auto item = entity->GetComponent<FieldItemComponent>();
    // One that comes back from the pool is listened to already.
    if (!item || item->triggerListener->owner) return;
    // The owner doubles as the mark that the handlers are in place. Without it, an entity that
    // spawns again would add them a second time.
    item->triggerListener->owner = entity;
    item->triggerListener->onTriggerEnter.Add(this, &FieldItemSystem::HitItem);
    item->triggerListener->onTriggerExit.Add(this, &FieldItemSystem::OutItem);
}

// Only raises the flag; ShowUIIfHit makes the offer later. While the flag is up, a second enter is
// ignored, so the value is worked out once per visit.
void FieldItemSystem::HitItem(Ref<Entity> entity, Ref<Collider> other) {
    const auto player = RecordOf<PlayerInputCompoennt>(other->GetSceneObject());
    const auto item = entity->GetComponent<FieldItemComponent>();
    if (!player || item->isHit) return;
    if (item->fieldItem->CanUse(player->owner, *gameEvent))
        item->fieldItem->RecalculateCurrentValue(player->owner, *gameEvent, *gameStat);
    // Raised even when CanUse refuses, so such an item is still offered, with the value it had
    // before.
    item->isHit = true;
}

// Leaving takes back an offer that was not made yet, so a player who runs across an item without
// stopping sees no panel.
void FieldItemSystem::OutItem(Ref<Entity> entity, Ref<Collider> other) {
    if (RecordOf<PlayerInputCompoennt>(other->GetSceneObject()))
        entity->GetComponent<FieldItemComponent>()->isHit = false;
}

void FieldItemSystem::ShowUIIfHit(FieldItemGroup& group) {
    const Ref<FieldItemComponent> item = group.data1;
    if (!item->isHit || !group.entity->sceneObject->IsActiveSelf()) return;
    if (SqrLength(Player()->entity->GetComponent<MoveComponent>()->direction) > 0) return;
    // RecordFor adds a record on the first offer, with isUsed at its default. UseItem later marks
    // a record that exists but makes none itself.
    const bool isFirst = !RecordFor(item->fieldItem->id).isUsed;
    gameEvent->onShowFieldItemUI(item, {.isFirst = isFirst}, static_cast<int>(item->fieldItem->itemType));
    // One entry gives one offer; the next needs a new trigger enter.
    item->isHit = false;
}

void FieldItemSystem::UseItem(Ref<FieldItemComponent> item, bool isBoost) {
    if (!item) return;
    item->fieldItem->Use(Player()->entity, item, *gameStat, *gameEvent, isBoost);
    // The entity stays in the scene while it flies to the player, so its collider goes off to keep
    // it from being hit and offered again.
    item->collider->SetEnabled(false);
    item->isHit = false;
    if (const auto record = FindById(saveData->items, item->fieldItem->id)) record->isUsed = true;
}

void FieldItemSystem::GetEffect(Ref<FieldItemComponent> item) {
    // A hidden item is free in its pool, and a flight would carry off whatever is spawned from there next.
    if (item->owner->sceneObject->IsActiveSelf()) StartSequence(GetEffectIE(item, Player()->entity->transform));
}

// Each step moves on from the current pose towards a target that is read afresh, so the item homes
// in on a moving player. The control point is fixed at the start: for an item at x 0 and a player
// at x 10 and height 0, it lies at x 3 and height 1.5.
Routine FieldItemSystem::GetEffectIE(Ref<FieldItemComponent> item, Ref<Transform> target) {
    const Ref<Transform> flyer = item->owner->transform;
    const Vec3 control =
        WithY(Lerp(flyer->Position(), target->Position(), 0.3f), target->Position().y + EFFECT_HEIGHT_OFFSET);
    co_await TweenSystem::Tween(flightSeconds, [=](float progress) {
        // The doubled progress gets to 1 at half time, 0.4 s into the flight, so the aim has moved
        // from the control point to the player well before the item arrives.
        const float arrival = Tuning().easeDefinition->easeOut.Evaluate(2 * progress);
        const float pull = Tuning().easeDefinition->easeInOut.Evaluate(progress);
        flyer->SetPosition(Lerp(flyer->Position(), Lerp(control, target->Position(), arrival), pull));
        flyer->SetLocalEulerAngles(Lerp(flyer->LocalEulerAngles(), Vec3{0}, progress));
        item->model->SetLocalScale(Lerp(item->model->LocalScale(), Vec3{Lerp(flightSwell, 0, arrival)}, pull));
    });
    gameEvent->onRemovedEntity(item->owner);
}

FieldItemSaveData& FieldItemSystem::RecordFor(const std::string& id) {
    if (const auto record = FindById(saveData->items, id)) return *record;
    FieldItemSaveData& record = *saveData->items.emplace_back(std::make_shared<FieldItemSaveData>());
    record.id = id;
    // A new record ends at once, so LoadSaveData passes over it until a real time is set. The
    // returned reference outlives growth of the list, because the list holds pointers to the
    // records.
    record.finishTime = DateTimeRaw(Time::Now());
    return record;
}

// Starts the time anew: whatever was left of an earlier effect is dropped, not added.
void FieldItemSystem::SetSaveData(const std::string& id, float seconds) {
    RecordFor(id).finishTime = DateTimeRaw(Time::Now().AddSeconds(seconds));
}

void FieldItemSystem::AddTimer(const std::string& id, float seconds) {
    DateTimeRaw& finishTime = RecordFor(id).finishTime;
    // Time is added to the later of the old end and now. With 40 s left, adding 60 gives 100 s
    // from now; if the effect ended an hour ago, it gives 60.
    finishTime = DateTimeRaw(std::max(finishTime.ToDateTime(), Time::Now()).AddSeconds(seconds));
}

void FieldItemSystem::LoadSaveData() {
    if (!Player()) return;
    for (const auto& record : RecordList<FieldItemSaveData>(saveData->items)) {
        const DateTime finishTime = record->finishTime.ToDateTime();
        // Ended records are skipped but stay in the list, as their isUsed still tells whether an
        // item is new to the player.
        if (finishTime <= Time::Now()) continue;
        for (const Ref<AFieldItem>& item : Tuning().fieldItemRandomDrop)
            if (item->id == record->id) item->Load(Player()->entity, item, *gameStat, *gameEvent, finishTime);
    }
}

}  // namespace Velmora
