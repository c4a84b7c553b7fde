// The engine's modules in the order in which they work, and the types that they bring.
#include "base/type_registry.h"
#include "engine/assets/palette.h"
#include "engine/engine.h"
#include "engine/platform/background_work.h"
#include "engine/platform/preferences.h"
#include "engine/render/render_scene.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

void Engine::AddModules() {
    // Input and background results come first.
    AddModule<BackgroundWork>();
    AddModule<PreferenceStore>();

    // Then whatever moves objects.

    // Then whatever presents them.
    AddModule<RenderScene>();
}

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, Behaviour, Asset, Palette>();
    RegisterRenderTypes(types);
}

}  // namespace Velmora
