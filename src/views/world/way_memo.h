// Ways across the ground from one spot, kept while the ground stays as it was. The guide and its arrow share one: they
// ask again and again for the same ways while the player stands mining, and often for the same way in one frame, and on
// a large floor each search costs much.
#pragma once

#include <array>
#include <map>

#include "engine/navigation/navigation.h"

namespace Velmora {

class WayMemo {
public:
    /// What `Navigation::CalculatePath` finds, searched again only when `from` or the ground differs from when the ways
    /// kept were found. It holds until the next call.
    const NavPath& Path(Vec3 from, Vec3 to);
    /// Whether `Path` would answer without a search.
    bool Knows(Vec3 from, Vec3 to) const;

private:
    Vec3 from{0};
    int groundVersion = -1;
    std::map<std::array<float, 3>, NavPath> ways;
};

}  // namespace Velmora
