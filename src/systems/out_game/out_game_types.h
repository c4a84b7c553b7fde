// The out-game items, their views and the grants, as content names them.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterOutGameTypes(TypeRegistry& types);

}  // namespace Velmora
