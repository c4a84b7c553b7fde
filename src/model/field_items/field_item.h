// A bonus that lies on the floor or comes as a gift. One asset serves every copy of its kind, and its class decides
// what taking it does.
#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/assets/asset.h"
#include "model/declarations.h"

namespace Velmora {

/// The value doubles as the placement of the item's rewarded ad.
enum class FieldItemType { TNT, Coin, GoldenPickaxe, Hoverboard, Gift_Token, Gift_TNT };
constexpr const char* NamesOf(FieldItemType) { return "TNT Coin GoldenPickaxe Hoverboard Gift_Token Gift_TNT"; }

struct AFieldItem : Asset {
    std::string id;
    std::string displayName;
    /// Read these two through `DisplayModel` and `Icon`: a kind may choose others.
    Ref<EntityComponent> displayModel;
    Ref<Sprite> icon;
    Ref<CurrencyDefinition> tokenCurrency;
    int tokenCost = 0;
    FieldItemType itemType = FieldItemType::TNT;

    virtual Ref<EntityComponent> DisplayModel() const { return displayModel; }
    virtual Ref<Sprite> Icon() const { return icon; }
    /// Prepares `DisplayModel` and `Icon` before a spawn.
    virtual void SetupDisplayModel(GameEvent&) {}
    /// Refreshes an amount that depends on the state of the game.
    virtual void RecalculateCurrentValue(Ref<Entity> /*character*/, GameEvent&, GameStat&) {}
    virtual bool CanUse(Ref<Entity> /*character*/, GameEvent&) const { return true; }
    /// `collect` is set when the item was taken for a rewarded ad.
    virtual void Use(Ref<Entity> character, Ref<FieldItemComponent> item, GameStat& gameStat, GameEvent& gameEvent,
                     bool collect) = 0;
    /// Takes up a timed effect that was running when the game was left.
    virtual void Load(Ref<Entity> /*character*/, Ref<AFieldItem>, GameStat&, GameEvent&, DateTime /*finishTime*/) {}

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    /// Floats the icon and "+" with this text.
    void ShowGain(GameEvent& gameEvent, const std::string& gain) const;
};

/// Used up at once.
struct AFieldItem_Consumable : AFieldItem {};

struct AFieldItem_Temporary : AFieldItem {
    /// Seconds.
    float effectTime = 0;

    void Describe(Fields& fields) override;
};

// How the offer pop-up presents an item; ask with `dynamic_cast`.

struct IFieldItemDisplay_Count {
    virtual ~IFieldItemDisplay_Count() = default;
    virtual Ref<Sprite> DisplayCountIcon() const = 0;
    virtual int DisplayCount() const = 0;
};

struct IFieldItemDisplay_Desc {
    virtual ~IFieldItemDisplay_Desc() = default;
    virtual std::string DisplayDesc() const = 0;
    virtual std::string DisplayBigDesc() const = 0;
};

struct IFieldItemDisplay_BeforeAfter {
    virtual ~IFieldItemDisplay_BeforeAfter() = default;
    virtual std::string DisplayBefore() const = 0;
    virtual std::string DisplayAfter() const = 0;
};

}  // namespace Velmora
