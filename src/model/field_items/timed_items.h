// The field items that last a while on the real clock: the golden pickaxe and the scooter.
#pragma once

#include <string>

#include "base/math.h"
#include "base/routine.h"
#include "model/field_items/field_item.h"

namespace Velmora {

/// A special pickaxe for the player to hold.
struct FieldItemPickaxeData {
    /// The id of its field item.
    std::string name;
    /// Multiplies the player's power.
    int specialEfficiency = 0;
    /// Seconds.
    float time = 0;
    Ref<Sprite> icon;
    Ref<SceneObject> model;
    /// It came as a reward or a grant, not from the floor.
    bool isPurchase = false;
};

struct FieldItem_Pickaxe : AFieldItem_Temporary, IFieldItemDisplay_Desc {
    int attackMultiplier = 0;
    Ref<SceneObject> model;
    std::string desc;

    FieldItemPickaxeData GetData(float remainTime) const;

    void Use(Ref<Entity>, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent, bool) override;
    void Load(Ref<Entity>, Ref<AFieldItem>, GameStat&, GameEvent& gameEvent, DateTime finishTime) override;
    std::string DisplayDesc() const override { return desc; }
    std::string DisplayBigDesc() const override;
    void Describe(Fields& fields) override;
};

struct FieldItem_Vehicle : AFieldItem_Temporary, IFieldItemDisplay_Desc {
    static constexpr float FIELDITEM_DESPAWNTIME = 0.5f;

    /// The vehicle placed under the rider; "template" in content.
    Ref<EntityComponent> objectTemplate;
    float moveSpeedMultiplier = 1.5f;
    float additionalMoveSpeed = 0;
    Vec3 ridingOffset{0};
    std::string desc;
    /// Multiplies the time of a ride taken for a rewarded ad.
    int multiplier = 1;

    float GetBuffSpeed(float baseSpeed) const { return moveSpeedMultiplier * baseSpeed + additionalMoveSpeed; }
    /// Shrinks the item away and returns it to the pool.
    static Routine DespawnVehicleIE(Ref<FieldItemComponent> item, Ref<GameEvent> gameEvent);

    bool CanUse(Ref<Entity> character, GameEvent&) const override;
    void Use(Ref<Entity> character, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent,
             bool collect) override;
    void Load(Ref<Entity> character, Ref<AFieldItem>, GameStat&, GameEvent& gameEvent, DateTime finishTime) override;
    std::string DisplayDesc() const override { return desc; }
    std::string DisplayBigDesc() const override;
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
