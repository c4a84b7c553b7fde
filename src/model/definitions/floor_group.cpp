/*
 * Reports a floor group that has no floors as a problem.
 */
#include "model/definitions/floor_group.h"

namespace Velmora {

void FloorGroup::Validate(std::vector<std::string>& problems) {
    if (floors.empty()) problems.push_back("a floor group needs at least one floor");
}

}  // namespace Velmora
