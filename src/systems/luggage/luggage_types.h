// Registers the put effects of luggage storages.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterLuggageTypes(TypeRegistry& types);

}  // namespace Velmora
