// The field items that pay out at once: coins, explosives and tokens.
#pragma once

#include <vector>

#include "model/field_items/field_item.h"

namespace Velmora {

/// A pile of the current floor group's coins, worth more as the pickaxes grow stronger.
struct FieldItem_Coin : AFieldItem_Consumable, IFieldItemDisplay_Count {
    static constexpr int ROUND_TO = 50;

    /// The pile shown in one floor group.
    struct MapCurrency {
        Ref<FloorGroup> floorGroup;
        Ref<EntityComponent> displayModel;
        Ref<Sprite> icon;

        void Describe(Fields& fields);
    };

    Ref<UpgradeType> upgradePlayerAttack;
    Ref<UpgradeType> upgradeMinerAttack;
    int defaultValue = 100;
    /// The first row also serves floor groups without one.
    std::vector<MapCurrency> mapCurrencies;
    /// Run-time state, shared by every pile on the floor.
    float currentValue = 0;

    /// `defaultValue` when either upgrade has no status.
    static float CalculateCurrentValue(const GameStat& gameStat, Ref<UpgradeType> player, Ref<UpgradeType> miners,
                                       int defaultValue);

    Ref<EntityComponent> DisplayModel() const override { return CurrentMapCurrency().displayModel; }
    Ref<Sprite> Icon() const override { return CurrentMapCurrency().icon; }
    void SetupDisplayModel(GameEvent& gameEvent) override;
    void RecalculateCurrentValue(Ref<Entity>, GameEvent&, GameStat& gameStat) override;
    void Use(Ref<Entity>, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent, bool) override;
    Ref<Sprite> DisplayCountIcon() const override;
    int DisplayCount() const override;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    const MapCurrency& CurrentMapCurrency() const { return mapCurrencies.at(currentRow); }

    size_t currentRow = 0;
};

struct FieldItem_TNT : AFieldItem_Consumable, IFieldItemDisplay_Count {
    Ref<ExplosiveItemAttribute> explosiveItem;
    int value = 1;

    void Use(Ref<Entity> character, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent, bool) override;
    Ref<Sprite> DisplayCountIcon() const override { return Icon(); }
    int DisplayCount() const override { return value; }
    void Describe(Fields& fields) override;
};

struct FieldItem_Token : AFieldItem_Consumable, IFieldItemDisplay_Count {
    int value = 5;

    void Use(Ref<Entity>, Ref<FieldItemComponent> item, GameStat&, GameEvent& gameEvent, bool) override;
    Ref<Sprite> DisplayCountIcon() const override;
    int DisplayCount() const override { return value; }
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
