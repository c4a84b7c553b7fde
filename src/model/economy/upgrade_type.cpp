/*
 * Lists the settings of an upgrade and reports those that its price and value could not be worked
 * out from.
 */
#include "model/economy/upgrade_type.h"

#include "base/fields.h"

namespace Velmora {

void UpgradeType::Describe(Fields& fields) {
    fields("id", id)("maxLevel", maxLevel)("countPerFloor", countPerFloor)("initValue", initValue);
    fields("initCoinPrice", initCoinPrice)("calculation", calculation);
    fields("multiplyValueWhenDisplay", multiplyValueWhenDisplay)("upgradeEffectComponent", upgradeEffectComponent);
}

void UpgradeType::Validate(std::vector<std::string>& problems) {
    if (id.empty()) problems.push_back("An upgrade needs an id.");
    // `UpgradeStatus` calls the formula as soon as it is constructed.
    if (!calculation) problems.push_back("An upgrade needs a calculation.");
    // The pickaxe formula divides by it, and the cap of each floor is a multiple of it.
    if (countPerFloor < 1) problems.push_back("countPerFloor must be at least 1.");
}

}  // namespace Velmora
