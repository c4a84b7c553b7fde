// Things that the player owns outside the game scene: currencies, stackable items and explosives.
#pragma once

#include <climits>
#include <string>

#include "base/fields.h"
#include "engine/assets/asset.h"
#include "model/declarations.h"

namespace Velmora {

// What a model adds when its amount can be capped or written in its own way. It stands apart from
// `AItemModel`, so code that holds a plain model must cast to reach it.
struct IItemCountable {
    virtual ~IItemCountable() = default;
    // `INT_MAX` amounts to no limit, for models that do not override this.
    virtual int MaxCount() const { return INT_MAX; }
    virtual std::string GetCountText(int amount) const { return std::to_string(amount); }
};

// The part that the kinds of item share. The id also serves as the extra data of an item grant.
struct AItemModel : Asset {
    std::string id;
    std::string itemName;
    Ref<Sprite> sprite;

    void Describe(Fields& fields) override { fields("id", id)("itemName", itemName)("sprite", sprite); }

protected:
    // Protected, so that a bare model without a kind cannot be created.
    AItemModel() = default;
};

struct CurrencyModel : AItemModel, IItemCountable {
    Ref<CurrencyDefinition> definition;
    /// Large amounts are abbreviated.
    bool shorterView = false;

    std::string GetCountText(int amount) const override;
    void Describe(Fields& fields) override;
};

struct InventoryItemModel : AItemModel, IItemCountable {
    // Without an authored value the item is unlimited.
    int maxCount = INT_MAX;

    int MaxCount() const override { return maxCount; }
    void Describe(Fields& fields) override;
};

// Keeps the interface's defaults: no limit, and amounts written as plain numbers.
struct ExplosiveModel : AItemModel, IItemCountable {
    Ref<ExplosiveItemAttribute> attribute;

    void Describe(Fields& fields) override;
};

}  // namespace Velmora
