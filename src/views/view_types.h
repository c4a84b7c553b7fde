// The views that the whole game scene shares, for content to name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterViewTypes(TypeRegistry& types);

}  // namespace Velmora
