// The engine's modules in the order in which they work, and the types that they bring.
#include "base/type_registry.h"
#include "engine/animation/animation_module.h"
#include "engine/assets/palette.h"
#include "engine/audio/audio_module.h"
#include "engine/engine.h"
#include "engine/input/input_module.h"
#include "engine/navigation/navigation_module.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/background_work.h"
#include "engine/platform/preferences.h"
#include "engine/render/render_scene.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/widget_module.h"
#include "engine/widgets/widgets.h"

namespace Velmora {

void Engine::AddModules() {
    // Input and background results come first.
    AddModule<InputModule>();
    AddModule<BackgroundWork>();
    AddModule<PreferenceStore>();

    // Then whatever moves objects.
    AddModule<PhysicsModule>();
    AddModule<NavigationModule>();
    AddModule<AnimationModule>();

    // Then whatever presents them.
    AddModule<RenderScene>();
    AddModule<AudioModule>();
    AddModule<WidgetModule>();
}

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, Behaviour, Asset, Palette>();
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterAnimationTypes(types);
    RegisterRenderTypes(types);
    RegisterAudioTypes(types);
    RegisterWidgetTypes(types);
}

}  // namespace Velmora
