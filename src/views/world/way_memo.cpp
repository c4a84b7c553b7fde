#include "views/world/way_memo.h"

#include "engine/navigation/navigation_module.h"

namespace Velmora {
namespace {

/// A search sees the ground with every change so far built in, and so does the version that this reads.
int GroundVersion() { return Engine::Get<NavigationModule>().Mesh().Version(); }

}  // namespace

const NavPath& WayMemo::Path(Vec3 start, Vec3 to) {
    const int version = GroundVersion();
    if (start != from || version != groundVersion) {
        ways.clear();
        from = start;
        groundVersion = version;
    }
    const auto [way, isNew] = ways.try_emplace({to.x, to.y, to.z});
    if (isNew) way->second = Navigation::CalculatePath(start, to);
    return way->second;
}

bool WayMemo::Knows(Vec3 start, Vec3 to) const {
    // The version is read last: reading it builds whatever has changed in the ground.
    return start == from && ways.contains({to.x, to.y, to.z}) && groundVersion == GroundVersion();
}

}  // namespace Velmora
