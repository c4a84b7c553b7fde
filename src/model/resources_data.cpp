/*
 * Checks that the easing definition is set and that the repair table has rows in order.
 */
#include "model/resources_data.h"

namespace Velmora {

void ResourcesData::Validate(std::vector<std::string>& problems) {
    if (!easeDefinition) problems.push_back("easeDefinition is not set");
    const auto& rows = repairTimeTable.elementList;
    if (rows.empty()) problems.push_back("repairTimeTable needs at least one row");
    // Equal keys pass: 1, 2, 2 is accepted and 3, 1 is not. An empty table counts as sorted, so it
    // gets only the message above.
    if (!std::ranges::is_sorted(rows, {}, [](const auto& row) { return row.key; }))
        problems.push_back("the rows of repairTimeTable must be in ascending order");
}

}  // namespace Velmora
