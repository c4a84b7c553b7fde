/*
 * Lists a profile's fields by name and keeps the scene's volumes in the order in which they were
 * enabled. RenderScene searches that list from the back, so enabling a volume again makes it the
 * first choice.
 */
#include "engine/render/post_process_profile.h"

#include "base/fields.h"
#include "engine/render/render_scene.h"

namespace Velmora {

void PostProcessProfile::Describe(Fields& fields) {
    fields("keyColor", keyColor)("keyIntensity", keyIntensity)("keyAngles", keyAngles);
    fields("skyColor", skyColor)("groundColor", groundColor)("ambientIntensity", ambientIntensity);
    fields("shadowStrength", shadowStrength)("tint", tint)("saturation", saturation);
    fields("vignetteColor", vignetteColor)("vignette", vignette)("background", background);
}

void PostProcessVolume::Describe(Fields& fields) { fields("profile", profile); }
void PostProcessVolume::OnEnabled() { Engine::Get<RenderScene>().volumes.push_back(this); }
// Erasing keeps the others in order, on which the choice of profile depends.
void PostProcessVolume::OnDisabled() { std::erase(Engine::Get<RenderScene>().volumes, this); }

}  // namespace Velmora
