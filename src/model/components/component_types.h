// Registers the component records and their groups.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterComponentTypes(TypeRegistry& types);

}  // namespace Velmora
