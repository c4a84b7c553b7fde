/*
 * Tracks enabled renderers, picks the profile in force and registers the render types.
 */
#include "engine/render/render_scene.h"

#include "base/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Velmora {

void RenderScene::Add(Renderer& renderer) {
    renderer.listIndex = renderers.size();
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    // The last renderer takes the freed place, so removal needs no search but changes the order:
    // removing 1 of four moves 3 to 1. The renderer must be in the list.
    renderers.back()->listIndex = renderer.listIndex;
    renderers[renderer.listIndex] = renderers.back();
    renderers.pop_back();
}

const PostProcessProfile& RenderScene::Profile() const {
    // Volumes without a profile are passed over.
    for (auto volume = volumes.rbegin(); volume != volumes.rend(); ++volume)
        if ((*volume)->profile) return *(*volume)->profile;
    return defaultProfile;
}

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Mesh, Material, PostProcessProfile>();
    types.Add<Camera, PostProcessVolume, Renderer, MeshRenderer, SpriteRenderer, ParticleSystem>();
}

}  // namespace Velmora
