// When a particle system plays. particle_motion.cpp holds what a drawing asks of it.
#include "engine/render/particle_system.h"

#include "base/fields.h"
#include "engine/time.h"

namespace Velmora {
namespace {

/// How long the emission of a lone burst counts as lasting.
constexpr double instant = 0.001;

}  // namespace

void ParticleSystem::Play() {
    for (Ref<ParticleSystem> system : Self().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (Ref<ParticleSystem> system : Self().GetAllInChildren<ParticleSystem>()) {
        // The smaller of the two, so that stopping a system whose emission is already over does
        // not move its end later.
        system->emissionEnd = std::min(system->emissionEnd, Time::Elapsed());
        // Update switches itself off while the end is infinite, so a loop that now has an end must
        // be woken to notice it.
        system->SetWantsUpdate(true);
    }
}

void ParticleSystem::Clear() {
    for (Ref<ParticleSystem> system : Self().GetAllInChildren<ParticleSystem>()) {
        system->particles.clear();
        system->emittedUntil = Time::Elapsed();
    }
}

bool ParticleSystem::IsEmitting() const { return isPlaying && Time::Elapsed() < emissionEnd; }

void ParticleSystem::Begin() {
    // A loop that was stopped has a finite end behind it, so it passes this test and starts anew.
    if (!IsActiveAndEnabled() || (loop && IsEmitting())) return;
    isPlaying = true;
    // Prewarming sets the start back by the longest lifetime and ignores the delay: at 10 seconds,
    // with lifetimes up to 3, the pass starts at 7.
    emissionStart = Time::Elapsed() + (loop && prewarm ? -startLifetime.y : delay);
    // With no rate only the burst is left, so a duration of 1 ends 0.001 after the start, and the
    // system need not wait out the rest.
    emissionEnd = loop ? INFINITY : emissionStart + (rate > 0 ? duration : std::min<double>(duration, instant));
    emittedUntil = emissionStart;
    lastPosition.reset();
    SetWantsUpdate(true);
}

// The moments stay as they are: with isPlaying false, IsEmitting is false even when the end is
// infinite, so Begin can start a loop again.
void ParticleSystem::Finish() {
    isPlaying = false;
    particles.clear();
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (playOnActivation) Begin();
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    Finish();
}

void ParticleSystem::Update() {
    // All that an update does is notice the end, and a floor has hundreds of systems that have none coming.
    if (!isPlaying || std::isinf(emissionEnd)) return SetWantsUpdate(false);
    // The last particle may be born right at the end and live longest: an end at 5 and lifetimes
    // of 1 to 2 mean waiting until 7.
    if (Time::Elapsed() < emissionEnd + startLifetime.y) return;
    // Systems with a stop action of their own are not waited for. While another still plays, this
    // one stays unfinished and asks again at its next update.
    if (stopAction != ParticleStopAction::None) {
        // The action would cut short the systems below.
        for (Ref<ParticleSystem> system : Self().GetAllInChildren<ParticleSystem>())
            if (system != this && system->isPlaying && system->stopAction == ParticleStopAction::None) return;
    }
    Finish();
    if (stopAction == ParticleStopAction::Disable) Self().SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) Destroy(GetSceneObject());
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("playOnActivation", playOnActivation)("loop", loop)("duration", duration)("delay", delay);
    fields("burst", burst)("rate", rate)("prewarm", prewarm)("stopAction", stopAction);
    fields("emitter", emitter)("radius", radius)("angle", angle)("box", box)("localSpace", localSpace);
    fields("startLifetime", startLifetime)("speed", speed)("velocity", velocity)("gravity", gravity)("drag", drag);
    fields("wander", wander)("floor", floor);
    fields("mesh", mesh)("sprite", sprite)("shape", shape)("facing", facing)("stretch", stretch)("size", size);
    fields("rotation", rotation)("spin", spin)("startColor", startColor)("colors", colors);
    fields("colorOverLife", colorOverLife)("sizeOverLife", sizeOverLife);
}

void ParticleSystem::Validate(std::vector<std::string>& problems) {
    if (duration <= 0) problems.emplace_back("duration must be above 0");
    // Equal ends are allowed and give every particle the same lifetime, as SetStartLifetime does.
    if (startLifetime.x <= 0 || startLifetime.y < startLifetime.x)
        problems.emplace_back("startLifetime must be above 0, the shorter first");
    if (floor && gravity <= 0) problems.emplace_back("floor needs gravity");
}

}  // namespace Velmora
