// Throws out short-lived quads or meshes. Between drawings it only keeps time: the particles are worked out when a
// picture needs them, from random numbers of their own, so drawing never changes the game.
// content/models/README.md describes the fields.
#pragma once

#include <optional>
#include <vector>

#include "base/curve.h"
#include "engine/render/quad_shape.h"
#include "engine/render/renderer.h"

namespace Velmora {

class Mesh;
class Sprite;

enum class EmitterShape { Sphere, Cone, Box, Circle, Ring };
constexpr const char* NamesOf(EmitterShape) { return "Sphere Cone Box Circle Ring"; }

enum class ParticleFacing { Camera, Ground, Velocity };
constexpr const char* NamesOf(ParticleFacing) { return "Camera Ground Velocity"; }

enum class ParticleStopAction { None, Disable, Destroy };
constexpr const char* NamesOf(ParticleStopAction) { return "None Disable Destroy"; }

class ParticleSystem final : public Renderer {
public:
    // When. A `Vec2` here is a range that each particle draws from.
    bool playOnActivation = true;
    bool loop = false;
    float duration = 1;
    float delay = 0;
    /// Particles at the start of each pass.
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    /// A looping system starts as though it had long been running.
    bool prewarm = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    // Where, and how they move.
    EmitterShape emitter = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};
    /// Particles follow the object after their birth.
    bool localSpace = false;
    Vec2 startLifetime{1};
    Vec2 speed{0};
    Vec3 velocity{0};
    float gravity = 0;
    float drag = 0;
    float wander = 0;
    /// The height at which they bounce and come to rest.
    std::optional<float> floor;

    // What they look like.
    Ref<Mesh> mesh;
    Ref<Sprite> sprite;
    QuadShape shape = QuadShape::Soft;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;
    Vec2 size{0.3f};
    Vec2 rotation{0, 360};
    Vec2 spin{0};
    Color startColor;
    /// Each particle takes one of these, times `startColor`.
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    Curve sizeOverLife;

    /// These three also reach the systems on the objects below. Playing again starts a new pass and keeps the
    /// particles in the air; a system that is looping just goes on.
    void Play();
    /// Ends the emission and lets the particles live out.
    void Stop();
    /// Removes the particles in the air.
    void Clear();
    /// True while it emits or a particle may still be alive.
    bool IsPlaying() const { return isPlaying; }
    bool IsEmitting() const;
    void SetStartLifetime(float seconds) { startLifetime = Vec2{seconds}; }

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    struct Particle {
        double birth;
        float lifetime, size, rotation, spin;
        Vec3 origin, velocity, axis;
        Color color;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    void Begin();
    void Finish();
    void CatchUp();
    void Emit(double birth, Vec3 shift);
    /// The place, and in w the seconds that the particle has spent moving.
    Vec4 Travel(const Particle& particle, float age) const;
    void Show(const Particle& particle, DrawList& list) const;

    bool isPlaying = false;
    // Moments in scaled game time.
    double emissionStart = 0;
    double emissionEnd = 0;
    double emittedUntil = 0;
    std::optional<Vec3> lastPosition;
    std::vector<Particle> particles;
};

}  // namespace Velmora
