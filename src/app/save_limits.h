// A save file can read well and still hold numbers that no play gives, after an edit or a flipped bit. Two billion
// miners or drops would hang every launch, so such numbers are brought into range before any system sees them.
#pragma once

#include <vector>

#include "base/object.h"

namespace Velmora {

class SaveData;
struct UpgradeType;

/// Leaves every save that the game itself can write as it is.
void BringSaveWithinLimits(SaveData& store, const std::vector<Ref<UpgradeType>>& upgradeTypes);

}  // namespace Velmora
