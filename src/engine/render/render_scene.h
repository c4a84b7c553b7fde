// Keeps track of what is switched on and has a say in the picture. It does no work in a frame.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/dice.h"
#include "engine/render/mesh_space.h"
#include "engine/render/post_process_profile.h"

namespace Velmora {

class Camera;
class Renderer;

class RenderScene final : public EngineModule {
public:
    std::vector<Camera*> cameras;
    std::vector<PostProcessVolume*> volumes;
    Dice particleDice{1};
    /// The enabled mesh renderers by place, for lines of sight.
    MeshSpace meshes;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Renderer*>& Renderers() const { return renderers; }
    const PostProcessProfile& Profile() const;

private:
    std::vector<Renderer*> renderers;
    PostProcessProfile defaultProfile;
};

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Velmora
