// Registers the ready-made records and behaviours that no shipped scene uses yet.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterPresetTypes(TypeRegistry& types);

}  // namespace Velmora
