// Makes the views of stones, drops and the carried stack known to content.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterMiningViewTypes(TypeRegistry& types);

}  // namespace Velmora
