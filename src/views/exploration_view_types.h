// The views of the collection book and the floor map that content can name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterExplorationViewTypes(TypeRegistry& types);

}  // namespace Velmora
