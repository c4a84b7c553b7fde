// The types of the save layer that content can name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterSaveTypes(TypeRegistry& types);

}  // namespace Velmora
