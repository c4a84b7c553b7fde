// One kind of thing that stones drop.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

class EntityComponent;
class Sprite;

enum class DropItemType { None, Coal, HardCoal, RareOre, Token };
constexpr const char* NamesOf(DropItemType) { return "None Coal HardCoal RareOre Token"; }

struct DropItemAttribute : Asset {
    std::string id;
    DropItemType dropItemType = DropItemType::None;
    Ref<EntityComponent> dropItemTemplate;
    Ref<Sprite> attributeImage;
    int price = 0;  ///< fuel for coal, coins for ore, tokens for a token
    Vec3 baseScale{1};
    Vec3 colliderCenter{0};
    Vec3 colliderScale{1};

    void Describe(Fields& fields) override {
        fields("id", id)("dropItemType", dropItemType)("dropItemTemplate", dropItemTemplate);
        fields("attributeImage", attributeImage)("price", price)("baseScale", baseScale);
        fields("colliderCenter", colliderCenter)("colliderScale", colliderScale);
    }
};

}  // namespace Velmora
