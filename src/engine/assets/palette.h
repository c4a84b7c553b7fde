// Colours by name. Content may write any of these names where a colour is expected.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct Palette : Asset {
    Named<Color> colors;

    void Describe(Fields& fields) override { fields("colors", colors); }
};

}  // namespace Velmora
