// The one ordered list of every type that content can name.
#pragma once

namespace Velmora {

class TypeRegistry;

/// The engine's types first, then each layer's.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace Velmora
