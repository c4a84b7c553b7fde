// What the floating label shows: a gain, a full stack, a used item.
#pragma once

#include <string>

#include "base/color.h"
#include "base/math.h"
#include "base/object.h"
#include "model/declarations.h"

namespace Velmora {

struct PopUpParameter {
    /// The scale for an item, which stands out more than a gain of coins.
    static constexpr float itemScale = 1.22f;

    Ref<Sprite> icon;
    std::string text;
    Color textColor = Color::White();
    Vec2 pos{0};
    /// Seconds; 0 or less shows at once.
    float delay = -1;
    float scale = 1;
};

}  // namespace Velmora
