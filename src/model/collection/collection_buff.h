// What a collection item does for the player or the miners. A buff adds to the `upgrade...` fields of collectors and
// movers, which are cleared before each round of buffs, so several of one kind add up.
#pragma once

#include <string>

#include "base/fields.h"
#include "engine/assets/asset.h"
#include "model/declarations.h"

namespace Velmora {

struct CollectionBuff : Asset {
    /// Stands for the number in `ValueDisplayTemplate`.
    static constexpr const char* VALUE = "[value]";

    std::string displayName;

    /// The value gained with each level.
    virtual float GetInitialValue() const = 0;
    virtual float GetValueNow(int currentLevel) const { return GetInitialValue() * currentLevel; }
    virtual float GetValueAfterUpgrade(int currentLevel) const { return GetInitialValue() * (currentLevel + 1.0f); }
    virtual std::string ValueDisplayTemplate() const { return "+[value]%"; }
    virtual void ApplyBuff(int currentLevel, Ref<CollectionHolderComponent> holder, GameEvent& gameEvent) const = 0;

    void Describe(Fields& fields) override { fields("displayName", displayName); }
};

}  // namespace Velmora
