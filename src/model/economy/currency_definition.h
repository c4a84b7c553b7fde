// One kind of money: the coin of a floor group, or tokens.
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "model/declarations.h"

namespace Velmora {

struct CurrencyDefinition : Asset {
    std::string id = "id";
    Ref<Sprite> icon;
    Ref<Sprite> iconBlackOutline;
    /// The coin that flies in the world; "template" in content.
    Ref<SceneObject> objectTemplate;

    /// Falls back to the plain icon.
    Ref<Sprite> IconBlackOutline() const { return iconBlackOutline ? iconBlackOutline : icon; }
    void Describe(Fields& fields) override;
};

struct CurrencyAmount {
    Ref<CurrencyDefinition> currency;
    int amount = 0;
};

}  // namespace Velmora
