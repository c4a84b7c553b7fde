// Registers the tuning asset and the definitions of floors, stones, drops and offers.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterBaseDefinitionTypes(TypeRegistry& types);

}  // namespace Velmora
