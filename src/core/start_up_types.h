// The settings, presenters and utilities of start-up, for content to name.
#pragma once

namespace Velmora {

class TypeRegistry;

void RegisterStartUpTypes(TypeRegistry& types);

}  // namespace Velmora
