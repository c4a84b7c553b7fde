// Shows a mesh at its object's pose.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Velmora {

class MeshRenderer final : public Renderer {
public:
    Ref<Mesh> mesh;
    /// May be null.
    Ref<Material> material;
    /// Light of its own, added to the surface: white is a full flash.
    Color emission = Color::Black();
    bool unlit = false;
    bool castShadows = true;
    bool receiveShadows = true;
    /// How far the brightness varies with the place where the object stands, so that equal tiles differ.
    float toneVariation = 0;
    /// Left out of the lines of sight, as too small or too flat to hide a figure: an item on the ground, a mark on
    /// the floor. Things like that move or come and go by the dozen, and each move would cost the next look. Read
    /// when the renderer is switched on.
    bool hidesNothing = false;
    MaterialPropertyBlock properties;

    /// Turns it about its object's own vertical as it is drawn, this many degrees a second from now on; 0 sets it
    /// straight again. Only the picture turns: nothing that the rules, the lines of sight or the physics read moves,
    /// so a spin costs no frame anything but its draw, and out of the picture nothing at all.
    void Spin(float degreesPerSecond);

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    friend class MeshSpace;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPoseChanged() override;

    /// Its place in the render scene's `MeshSpace`, or -1.
    int spaceEntry = -1;
    /// The frame in which it last moved or was switched on.
    int64_t movedInFrame = 0;
    /// Where it was last drawn, or switched on.
    Mat4 drawnAt{0};
    float SpinDegrees() const;

    float spinSpeed = 0;
    /// The turn at the game time `spunSince`, when the spin's speed was last set.
    float spunDegrees = 0;
    double spunSince = 0;
};

/// The mesh slot and what draws it are one behaviour. This name says that only the slot is meant.
using MeshFilter = MeshRenderer;

}  // namespace Velmora
