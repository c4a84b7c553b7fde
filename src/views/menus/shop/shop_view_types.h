// The views of the shop that content can name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterShopViewTypes(TypeRegistry& types);

}  // namespace Velmora
