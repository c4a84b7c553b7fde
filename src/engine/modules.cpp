// The engine's modules in the order in which they work, and the types that they bring.
#include "base/type_registry.h"
#include "engine/assets/palette.h"
#include "engine/engine.h"
#include "engine/platform/background_work.h"
#include "engine/platform/preferences.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

void Engine::AddModules() {
    // Input and background results come first.
    AddModule<BackgroundWork>();
    AddModule<PreferenceStore>();

    // Then whatever moves objects.

    // Then whatever presents them.
}

void RegisterEngineTypes(TypeRegistry& types) { types.Add<SceneObject, Behaviour, Asset, Palette>(); }

}  // namespace Velmora
