// Registers the debug mode, its panels and the development tools. The commands are registered with the game scene.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterDebugTypes(TypeRegistry& types);

}  // namespace Velmora
