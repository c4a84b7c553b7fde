// One of the game's own promotions, which the offline provider shows where an ad would play: a picture of something
// that the mine holds, with a headline and a line of copy. It is only a picture, and leads nowhere.
#pragma once

#include <string>

#include "base/color.h"
#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class HouseAd final : public Behaviour {
public:
    std::string headline;
    std::string line;
    /// The card's header takes it on.
    Color accent;

    void Describe(Fields& fields) override { fields("headline", headline)("line", line)("accent", accent); }
};

}  // namespace Velmora
