// The types of the platform services that content can name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterServiceTypes(TypeRegistry& types);

}  // namespace Velmora
