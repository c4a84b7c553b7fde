#include "views/world/way_memo.h"

#include "engine/navigation/navigation_module.h"

namespace Velmora {

const NavPath& WayMemo::Path(Vec3 start, Vec3 to) {
    // A search sees the ground with every change so far built in, and so does the version that this reads.
    const int version = Engine::Get<NavigationModule>().Mesh().Version();
    if (start != from || version != groundVersion) {
        ways.clear();
        from = start;
        groundVersion = version;
    }
    const auto [way, isNew] = ways.try_emplace({to.x, to.y, to.z});
    if (isNew) way->second = Navigation::CalculatePath(start, to);
    return way->second;
}

}  // namespace Velmora
