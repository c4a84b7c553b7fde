/*
 * Runs the items whose effect lasts a while: a pickaxe and a vehicle. `Use` starts an effect at
 * its full length, while `Load` resumes one with the seconds left until its finish time. The
 * effects themselves are carried out by the handlers of `GameEvent`. A used vehicle item also
 * shrinks away from the floor over several frames.
 */
#include "model/field_items/timed_items.h"

#include <fmt/core.h>

#include "base/utility/math_utility.h"
#include "ecs/entity.h"
#include "engine/time.h"
#include "model/components/field_item_components.h"
#include "model/components/rider_component.h"
#include "model/game_event.h"
#include "model/resources_data.h"

namespace Velmora {
namespace {

// Negative once the finish time has passed. A finish at 12:10, loaded at 12:04, leaves 360
// seconds.
float SecondsUntil(DateTime finishTime) { return static_cast<float>((finishTime - Time::Now()).TotalSeconds()); }

}  // namespace

// Shared by `Use` and `Load`, so a resumed pickaxe differs from a fresh one only in its time.
FieldItemPickaxeData FieldItem_Pickaxe::GetData(float remainTime) const {
    return {.name = id, .specialEfficiency = attackMultiplier, .time = remainTime, .icon = Icon(), .model = model};
}

void FieldItem_Pickaxe::Use(Ref<Entity>, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent, bool) {
    gameEvent.onChangeSpecialPickaxe(true, GetData(effectTime));
    gameEvent.onFieldItemGetEffect(item);
    ShowGain(gameEvent, MathUtility::SecondsToTimeString(effectTime));
}

void FieldItem_Pickaxe::Load(Ref<Entity>, Ref<AFieldItem>, GameStat&, GameEvent& gameEvent, DateTime finishTime) {
    // Resumes quietly: no item is taken here, so there is neither a collecting effect nor a label.
    gameEvent.onChangeSpecialPickaxe(true, GetData(SecondsUntil(finishTime)));
}

// Shows the gain over normal strength, so a multiplier of 3 reads "+200%".
std::string FieldItem_Pickaxe::DisplayBigDesc() const { return fmt::format("+{}%", attackMultiplier * 100 - 100); }

void FieldItem_Pickaxe::Describe(Fields& fields) {
    AFieldItem_Temporary::Describe(fields);
    fields("attackMultiplier", attackMultiplier)("model", model)("desc", desc);
}

// Runs on after `Use` has returned, and therefore holds its arguments by `Ref`.
Routine FieldItem_Vehicle::DespawnVehicleIE(Ref<FieldItemComponent> item, Ref<GameEvent> gameEvent) {
    const Ref<Entity> entity = item->owner;
    const Curve& ease = Assets::Find<ResourcesData>("ResourcesData")->easeDefinition->easeInOut;
    for (float elapsed = 0; elapsed < FIELDITEM_DESPAWNTIME; elapsed += Time::DeltaTime()) {
        // The scale falls from 1 towards 0 as the eased time rises; the clamp keeps it in that
        // range even where the curve overshoots.
        entity->transform->SetLocalScale(Vec3{1 - Clamp01(ease.Evaluate(elapsed / FIELDITEM_DESPAWNTIME))});
        // Gives each step a frame of its own. Without the wait the loop would never let time
        // advance.
        co_await NextFrame();
    }
    gameEvent->onRemovedEntity(entity);
    // The pool hands an object out again just as it was left.
    entity->transform->SetLocalScale(Vec3{1});
}

// Only a character with a `RiderComponent` can ride. `Use` and `Load` test for it again and do
// nothing without it.
bool FieldItem_Vehicle::CanUse(Ref<Entity> character, GameEvent&) const {
    return static_cast<bool>(character->GetComponent<RiderComponent>());
}

void FieldItem_Vehicle::Use(Ref<Entity> character, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent,
                            bool collect) {
    const auto rider = character->GetComponent<RiderComponent>();
    if (!rider) return;
    // An item taken for a rewarded ad passes on its `multiplier`; otherwise the factor is 1.
    gameEvent.onRideVehicle(rider, item, this, collect ? multiplier : 1);
    // The ride does not wait for the shrinking, which goes on as a routine of its own.
    gameEvent.onTweenActivate(nullptr, DespawnVehicleIE(item, &gameEvent));
    ShowGain(gameEvent, MathUtility::SecondsToTimeString(effectTime));
}

void FieldItem_Vehicle::Load(Ref<Entity> character, Ref<AFieldItem>, GameStat&, GameEvent& gameEvent,
                             DateTime finishTime) {
    const auto rider = character->GetComponent<RiderComponent>();
    if (!rider) return;
    // The ride needs an item to refer to, and none lies on the floor after loading, so one is
    // spawned where the character stands.
    const auto item = gameEvent.onEnforceSpawnFieldItem(this, character->transform->Position());
    gameEvent.onLoadRideVehicle(rider, item, this, SecondsUntil(finishTime), 1);
}

std::string FieldItem_Vehicle::DisplayBigDesc() const {
    // Five digits hide the error of single precision: 1.2 reads "+20%", not "+20.000004%".
    return fmt::format("+{:.5g}%", (moveSpeedMultiplier - 1) * 100);
}

void FieldItem_Vehicle::Describe(Fields& fields) {
    AFieldItem_Temporary::Describe(fields);
    // The field is called `template` in content, a name that C++ reserves.
    fields("template", objectTemplate)("moveSpeedMultiplier", moveSpeedMultiplier);
    fields("additionalMoveSpeed", additionalMoveSpeed)("ridingOffset", ridingOffset);
    fields("desc", desc)("multiplier", multiplier);
}

}  // namespace Velmora
