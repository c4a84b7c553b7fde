// Registers the general-purpose behaviours and assets.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterUtilityTypes(TypeRegistry& types);

}  // namespace Velmora
