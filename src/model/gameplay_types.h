// The definitions of the economy, the floor grid, the collection, field items and missions that content can name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterGameplayDefinitionTypes(TypeRegistry& types);

}  // namespace Velmora
