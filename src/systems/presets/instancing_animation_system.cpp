/*
 * Answers two game events by stamping a renderer's material properties with a time, and by
 * switching a list of renderers so that one is left active.
 */
#include "systems/presets/instancing_animation_system.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"

namespace Velmora {

void InstancingAnimationSystem::SetupEvents() {
    gameEvent->onUpdateInstancingDeltaTime.Add(this, &InstancingAnimationSystem::OnUpdateInstancingAnimation);
    gameEvent->onPlayInstancingAnimation.Add(this, &InstancingAnimationSystem::OnPlayInstancingAnimation);
}

void InstancingAnimationSystem::OnUpdateInstancingAnimation(Ref<MeshRenderer> renderer) const {
    // The load time is subtracted before the result is used as a float: loaded at 100 and now at
    // 103.5 gives 3.5.
    renderer->properties.SetFloat("_DT", static_cast<float>(Time::Elapsed() - Scenes::Active()->LoadedAt()));
}

void InstancingAnimationSystem::OnPlayInstancingAnimation(const std::vector<Ref<MeshRenderer>>& renderers,
                                                          int shownIndex) const {
    for (int index = 0; index < std::ssize(renderers); ++index) {
        // An index outside the list, such as -1, hides them all and stamps none.
        renderers[index]->Self().SetActive(index == shownIndex);
        if (index == shownIndex) OnUpdateInstancingAnimation(renderers[index]);
    }
}

}  // namespace Velmora
