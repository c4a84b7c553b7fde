// What a craft area needs at each level. Its counters change during play and are not saved.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

class EntityComponent;
struct DropItemAttribute;

struct RequireAttribute {
    Ref<DropItemAttribute> attribute;
    int requireCount = 0;
    int count = 0;  ///< delivered so far
    bool isEnough = false;

    void Describe(Fields& fields) {
        fields("attribute", attribute)("requireCount", requireCount)("count", count)("isEnough", isEnough);
    }
};

struct RequireAttributeList {
    std::vector<RequireAttribute> requireAttributes;
    Ref<EntityComponent> craftObject;  ///< spawned once every requirement is met

    void Describe(Fields& fields) { fields("requireAttributes", requireAttributes)("craftObject", craftObject); }
};

struct RequireResourceAttribute : Asset {
    std::vector<RequireAttributeList> requireAttributesList;
    int requireLevel = 0;  ///< the entry that applies

    void Describe(Fields& fields) override {
        fields("requireAttributesList", requireAttributesList)("requireLevel", requireLevel);
    }
};

}  // namespace Velmora
