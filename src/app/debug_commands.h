// The game's entries in the debug menu. They act through the hub, the save records and the utilities, as the systems
// do. One that lacks what it needs throws before it has changed anything.
#pragma once

namespace Velmora {

class TypeRegistry;

/// In the order of the menu.
void RegisterDebugCommands(TypeRegistry& types);

}  // namespace Velmora
