// One reward of a mission, a quest, a shop item or a floor group's level-up. It pays through the hub.
#pragma once

#include "base/fields.h"
#include "model/declarations.h"

namespace Velmora {

struct ARewardItemAttribute : Object {
    /// Timed rewards last their item's own time instead.
    int getAmount = 0;

    virtual void ApplyReward(GameEvent& gameEvent) const = 0;
    /// The hub may be null.
    virtual Ref<Sprite> GetSprite(const GameEvent* gameEvent) const = 0;

    void Describe(Fields& fields) override { fields("getAmount", getAmount); }
};

}  // namespace Velmora
