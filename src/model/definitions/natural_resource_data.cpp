/*
 * Checks a stone's numbers and its drop, and adds one line to the list for each broken rule.
 */
#include "model/definitions/natural_resource_data.h"

#include "model/definitions/drop_item_attribute.h"

namespace Velmora {

void NaturalResourceData::Validate(std::vector<std::string>& problems) {
    // The zero test comes first, since a remainder by 0 is undefined. A durability of 100 with 8
    // drops fails, as 4 is left over.
    if (resourceDropCount != 0 && durability % resourceDropCount != 0)
        problems.push_back("durability must be a multiple of resourceDropCount");
    if (dropItemAttribute && dropItemAttribute->dropItemType == DropItemType::HardCoal)
        problems.push_back("a stone must not drop hard coal, since nothing accepts it");
}

}  // namespace Velmora
