// The views of tracks, minecarts and repairs that content can name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterTransportViewTypes(TypeRegistry& types);

}  // namespace Velmora
