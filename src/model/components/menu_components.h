// The records that tie each menu to its canvas.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"

namespace Velmora {

// Forward declarations suffice for the Refs below. ExplosiveItemProduct is defined in full because
// ExplosiveUIComponent holds it by value.
class CollectionCanvas;
class ExplosiveCanvas;
class FieldItemCanvas;
class FloorMapCanvas;
class MissionCanvas;
class SettingCanvas;
class ShopCanvas;
class Sprite;
class StoneListCanvas;
class UpgradeCanvas;
struct CurrencyDefinition;
struct ExplosiveItemAttribute;
struct GameVersionInfo;
struct UpgradeType;

struct CollectionUIComponent : IComponent {
    Ref<CollectionCanvas> canvas;

    void Describe(Fields& fields) override { fields("canvas", canvas); }
};

/// Explosives offered for in-game currency.
struct ExplosiveItemProduct {
    Ref<ExplosiveItemAttribute> explosiveItem;
    // With the defaults, one purchase is 1 explosive for 5 units of the currency. Both numbers can
    // be authored per product.
    int explosiveCount = 1;
    Ref<CurrencyDefinition> currency;
    int currencyCost = 5;

    // This is a plain method and not an override, since the product is no component. It describes
    // the nested fields when the owning record passes the product on.
    void Describe(Fields& fields) {
        fields("explosiveItem", explosiveItem)("explosiveCount", explosiveCount)("currency", currency);
        fields("currencyCost", currencyCost);
    }
};

struct ExplosiveUIComponent : IComponent {
    using ExplosiveItemProduct = Velmora::ExplosiveItemProduct;

    Ref<ExplosiveCanvas> canvas;
    ExplosiveItemProduct explosiveItemProduct;

    // The product goes in as one nested entry, so its four fields sit under explosiveItemProduct
    // and not beside canvas.
    void Describe(Fields& fields) override { fields("canvas", canvas)("explosiveItemProduct", explosiveItemProduct); }
};

struct FieldItemUIComponet : IComponent {
    Ref<FieldItemCanvas> fieldItemCanvas;

    // The key is fieldItemCanvas, as the member is called, and not canvas.
    void Describe(Fields& fields) override { fields("fieldItemCanvas", fieldItemCanvas); }
};

struct FloorMapComponent : IComponent {
    Ref<FloorMapCanvas> canvas;

    void Describe(Fields& fields) override { fields("canvas", canvas); }
};

struct MissionUIComponent : IComponent {
    Ref<MissionCanvas> canvas;

    void Describe(Fields& fields) override { fields("canvas", canvas); }
};

struct SettingUIComponent : IComponent {
    Ref<SettingCanvas> settingCanvas;
    Ref<GameVersionInfo> gameVersionInfo;

    // Both references are authored, so the version record is chosen in the data and not looked up
    // by this component.
    void Describe(Fields& fields) override {
        fields("settingCanvas", settingCanvas)("gameVersionInfo", gameVersionInfo);
    }
};

struct ShopUIComponent : IComponent {
    Ref<ShopCanvas> canvas;

    void Describe(Fields& fields) override { fields("canvas", canvas); }
};

struct StoneListUIComponent : IComponent {
    Ref<StoneListCanvas> canvas;
    Ref<Sprite> coalIcon;  ///< the price icon of all but rare ore

    void Describe(Fields& fields) override { fields("canvas", canvas)("coalIcon", coalIcon); }
};

// The three upgrade types are separate named slots, so a further kind of upgrade needs a new
// member and its own entry in Describe.
struct UpgradeUIManagerComponent : IComponent {
    Ref<UpgradeCanvas> canvas;
    Ref<UpgradeType> upgradePlayerPickaxe;
    Ref<UpgradeType> upgradePlayerCapacity;
    Ref<UpgradeType> upgradeMinerPickaxe;

    // Run-time state.
    Ref<CurrencyDefinition> coinCurrency;

    // The coin currency is absent here because it is run-time state, which starts empty and has to
    // be set before use.
    void Describe(Fields& fields) override {
        fields("canvas", canvas)("upgradePlayerPickaxe", upgradePlayerPickaxe);
        fields("upgradePlayerCapacity", upgradePlayerCapacity)("upgradeMinerPickaxe", upgradeMinerPickaxe);
    }
};

}  // namespace Velmora
