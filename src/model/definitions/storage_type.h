// Objects that are upgraded level by level, of which a luggage storage is one.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

class EntityComponent;

struct LevelInfo {
    Ref<EntityComponent> rendererTemplate;
    int require = 0;  ///< the price of reaching this level
    float spawnInterval = 2;
    int pricePower = 1;

    void Describe(Fields& fields) {
        fields("rendererTemplate", rendererTemplate)("require", require)("spawnInterval", spawnInterval);
        fields("pricePower", pricePower);
    }
};

struct AUpgradableObject : Asset {
    std::vector<LevelInfo> levelInfos;  ///< level 0 first

    void Describe(Fields& fields) override { fields("levelInfos", levelInfos); }

protected:
    AUpgradableObject() = default;
};

struct StorageType : AUpgradableObject {};

}  // namespace Velmora
