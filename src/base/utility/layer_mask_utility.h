// The layers in a mask of 32 bits. A layer's value is 2 to the power of its number. Lists run from the highest layer.
#pragma once

#include <vector>

namespace Velmora::LayerMaskUtility {

inline std::vector<int> GetMemberLayerNumbers(int layerMask) {
    std::vector<int> numbers;
    for (int number = 31; number >= 0; --number)
        if (layerMask & (1 << number)) numbers.push_back(number);
    return numbers;
}

inline std::vector<int> GetMemberLayerValues(int layerMask) {
    std::vector<int> values;
    for (int number : GetMemberLayerNumbers(layerMask)) values.push_back(1 << number);
    return values;
}

inline bool HasLayer(int layerMask, int otherLayerValue) {
    for (int value : GetMemberLayerValues(layerMask))
        if (value == otherLayerValue) return true;
    return false;
}

}  // namespace Velmora::LayerMaskUtility
