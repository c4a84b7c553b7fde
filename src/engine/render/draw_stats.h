// What one picture cost, shadows and interface included.
#pragma once

namespace Velmora {

struct DrawStats {
    int calls = 0;
    int triangles = 0;
};

}  // namespace Velmora
