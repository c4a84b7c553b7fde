// Keeps a character in sight. Each mesh that stands between the camera and its body fades to `alpha` while it does and
// comes back once the way is clear. Only the meshes in the way fade, so a building keeps the parts that hide nothing,
// and the cut shows where the character stands. What the body itself draws never fades. A carried stack swings into
// the way faster than a fade, as the character turns from the camera, so it fades whole as soon as it is on the
// camera's side of the body.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/found_below.h"

namespace Velmora {

class KeepInSight final : public Behaviour {
public:
    Ref<Transform> body;
    /// What the character carries on its back. May be null.
    Ref<Transform> carried;
    /// Left of a mesh in the way: enough to see what it is, too little to hide anything.
    float alpha = 0.3f;
    /// Seconds from solid to faded: a mesh that swings or flies into the way must be faded before it hides anything.
    float fadeTime = 0.04f;
    /// Seconds from faded back to solid, which can take its time.
    float returnTime = 0.3f;
    /// How far around the body, in world units, a mesh already fades: so it is faded by the time it hides the body,
    /// as the character walks behind it or it flies past.
    float lead = 0.6f;

    void Describe(Fields& fields) override;
    /// The body that an enabled keeper keeps in sight, for what has to keep clear of it on the screen. Null when
    /// there is none.
    static Ref<Transform> KeptBody();

private:
    void OnEnabled() override;
    void LateUpdate() override;
    void OnDisabled() override;

    /// The meshes of the carried stack, in the order of their addresses: it changes far less often than it swings
    /// into the way, and ordered once it merges with the rest at little cost.
    const std::vector<MeshRenderer*>& OrderedCarriedMeshes();

    /// What is faded now, or on its way back, in the order of their addresses. Run-time state.
    std::vector<Ref<MeshRenderer>> faded;
    /// Of a frame, kept so that their room is reused: what the lines meet, what stands in the way and the next
    /// `faded`, all in order.
    std::vector<MeshRenderer*> blockers, inTheWay;
    std::vector<Ref<MeshRenderer>> nextFaded;
    /// The meshes of the carried stack, searched again only when it changes, and ordered as they were searched.
    FoundBelow<MeshRenderer> carriedMeshes;
    std::vector<MeshRenderer*> orderedCarried;
    const SceneObject* orderedFor = nullptr;
    uint64_t orderedAtSerial = 0;
};

}  // namespace Velmora
