// The counters and responses of quests and missions, for content to name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterMissionTypes(TypeRegistry& types);

}  // namespace Velmora
