// The entity framework's types that content can name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterEcsTypes(TypeRegistry& types);

}  // namespace Velmora
