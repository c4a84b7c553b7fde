// The gifts that a floor hands out on the way to its coal quota.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct AFieldItem;

struct FloorGift {
    float threshold = 0.5f;  ///< a fraction of the quota
    Ref<AFieldItem> fieldItem;

    int GetThresholdCount(int maxAmount) const { return CeilToInt(threshold * static_cast<float>(maxAmount)); }
    bool operator==(const FloorGift&) const = default;
    void Describe(Fields& fields) { fields("threshold", threshold)("fieldItem", fieldItem); }
};

struct FloorGiftThreshold : Asset {
    using Gift = FloorGift;

    std::vector<FloorGift> gifts;

    void Validate(std::vector<std::string>& problems) override;
    void Describe(Fields& fields) override { fields("gifts", gifts); }
};

}  // namespace Velmora
