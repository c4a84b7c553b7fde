#include "model/definitions/floor_gift_threshold.h"

namespace Velmora {

void FloorGiftThreshold::Validate(std::vector<std::string>& problems) {
    // A later gift would arrive together with the floor's clearing.
    for (const FloorGift& gift : gifts)
        if (gift.threshold < 0 || gift.threshold > 0.9f)
            problems.push_back(fmt::format("the gift threshold {} is outside 0 to 0.9", gift.threshold));
}

}  // namespace Velmora
