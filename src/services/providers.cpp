#include "services/providers.h"

#include "base/log.h"
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace Velmora {

Ref<SceneObject> ServiceProviders() {
    // Turns null with its object, so nothing is carried into another run.
    static Ref<SceneObject> providers;
    if (!providers) {
        providers = Instantiate(Assets::FindTemplate("ServiceProviders"));
        MakePersistent(providers);
    }
    return providers;
}

std::string DeviceIdentifier() {
    const std::string key = "DeviceIdentifier";
    if (!Preferences::HasKey(key)) {
        std::string made;
        for (int part = 0; part < 4; ++part) made += fmt::format("{:08x}", Engine::Current().GetHost().random->Next());
        Preferences::SetString(key, made);
    }
    return Preferences::GetString(key);
}

}  // namespace Velmora
