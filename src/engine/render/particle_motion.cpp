// The particles themselves. Where one is follows from its age alone, so a drawing needs no steps before it.
#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_scene.h"
#include "engine/time.h"

namespace Velmora {
namespace {

constexpr int bounces = 3;
/// The shares of its upward and of its level speed that a particle keeps at a bounce.
constexpr float springiness = 0.35f;
constexpr float slipperiness = 0.5f;

// The stops are spread evenly over the life. With three of them, a progress of 0.75 gives place
// 1.5, halfway between the second and the third. The list must not be empty.
Color Blend(const std::vector<Color>& stops, float progress) {
    const float place = progress * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

// A particle has one size for all directions, so an unevenly scaled object lends its smallest
// scale. The sign is dropped, as a mirrored object would give a negative size.
float SmallestScale(const SceneObject& object) {
    const Vec3 scale = glm::abs(object.WorldScale());
    return std::min({scale.x, scale.y, scale.z});
}

}  // namespace

void ParticleSystem::Submit(DrawList& list) {
    const double now = Time::Elapsed();
    if (!isPlaying) return;
    CatchUp();
    // Runs after the catch-up, which may add particles whose own short lifetime is already over.
    // Those left have a progress below 1.
    std::erase_if(particles, [&](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    for (const Particle& particle : particles) Show(particle, list);
}

// Makes up for the births since the last drawing, each with its true birth time, so the frame rate
// does not change how many there are.
void ParticleSystem::CatchUp() {
    const double now = Time::Elapsed();
    // What was born before `from` has died unseen.
    const double from = std::max({emittedUntil, emissionStart, now - startLifetime.y});
    const double to = std::min(now, emissionEnd);
    const Vec3 position = Self().Position();
    const auto emitEvery = [&](double interval, int count) {
        // Births lie on a grid counted from the start of emission. At 10 a second, with `from`
        // 0.25 s after the start, the first step is 3, born at 0.3 s. A birth exactly at `to` is
        // left out here and falls to the next call.
        for (double step = std::ceil((from - emissionStart) / interval);; step++) {
            const double birth = emissionStart + step * interval;
            if (birth >= to) return;
            // A moving emitter leaves an even trail, however far it went since the last drawing.
            const auto lateness = static_cast<float>((now - birth) / (now - emittedUntil));
            // Lateness is 1 for a birth at the last drawing and 0 for one right now, so the shift
            // leads back to the old position or stays at zero. The first drawing has no old
            // position and shifts nothing.
            const Vec3 shift = (lastPosition.value_or(position) - position) * lateness;
            for (int i = 0; i < count; i++) Emit(birth, shift);
        }
    };
    if (burst > 0) emitEvery(duration, burst);
    if (rate > 0) emitEvery(1 / static_cast<double>(rate), 1);
    // Set last, because both emissions above still read the old time and position.
    emittedUntil = now;
    lastPosition = position;
}

void ParticleSystem::Emit(double birth, Vec3 shift) {
    Dice& dice = Engine::Get<RenderScene>().particleDice;
    const float turn = dice.Value() * 2 * pi;
    const Vec3 outward{std::sin(turn), 0, std::cos(turn)};
    // The root spreads particles evenly over a disc, whose area grows with the square of the
    // radius: a draw of 0.25 gives half the radius, which encloses a quarter of the area.
    const float spread = std::sqrt(dice.Value());
    Vec3 origin = outward * radius * spread;
    Vec3 direction = outward;
    switch (emitter) {
        case EmitterShape::Sphere:
            direction = dice.OnSphere();
            origin = direction * radius * spread;
            break;
        case EmitterShape::Cone: {
            // The same spread sets both place and tilt: a particle from the middle goes straight
            // up, one from the rim leans out by the full angle.
            const float tilt = angle * degreesToRadians * spread;
            direction = Axis::up * std::cos(tilt) + outward * std::sin(tilt);
            break;
        }
        case EmitterShape::Box:
            origin = dice.InCube() * box * 0.5f;
            direction = Axis::up;
            break;
        case EmitterShape::Circle: break;
        case EmitterShape::Ring: origin = outward * radius; break;
    }

    // A braced list is evaluated from left to right, so the order of the fields fixes which throw
    // of the dice goes to which.
    Particle particle{birth,
                      dice.Within(startLifetime),
                      dice.Within(size),
                      dice.Within(rotation),
                      dice.Within(spin),
                      origin,
                      direction * dice.Within(speed),
                      dice.OnSphere(),
                      startColor};
    if (!colors.empty())
        particle.color = startColor * colors[static_cast<size_t>(dice.Value() * static_cast<float>(colors.size()))];
    // Fixed in the world at birth, so the particle no longer follows its emitter. One in local
    // space is converted anew in `Show` instead.
    if (!localSpace) {
        particle.origin = Self().TransformPoint(origin) + shift;
        // The zero as fourth component keeps the object's position out of a velocity.
        particle.velocity = Self().WorldMatrix() * Vec4{particle.velocity, 0};
        particle.size *= SmallestScale(Self());
    }
    particles.push_back(particle);
}

// Returns the place, and in w the time by which the particle has spun. On a floor that time slows
// with each bounce, so debris stops rolling when it stops sliding.
Vec4 ParticleSystem::Travel(const Particle& particle, float age) const {
    if (floor && gravity > 0) {
        Vec3 launch = particle.velocity + velocity;
        float height = std::max(particle.origin.y - *floor, 0.0f), moved = 0, pace = 1;
        for (int bounce = 0; bounce < bounces && age > 0; bounce++) {
            // The speed at the floor, from the launch speed and the height fallen. With gravity
            // 10, a launch at 10 from the floor lands at 10 after 2 s, then leaves at 3.5 and at
            // half its level speed.
            const float impact = std::sqrt(launch.y * launch.y + 2 * gravity * height);
            const float flight = std::min(age, (launch.y + impact) / gravity);
            height = std::max(height + (launch.y - gravity * flight / 2) * flight, 0.0f);
            moved += flight * pace;
            age -= flight;
            launch.y = impact * springiness;
            pace *= slipperiness;
        }
        // Age left over after the last bounce is not used, so the particle lies still from then
        // on. The launch's own y no longer matters here, as the height replaces it.
        return {WithY(particle.origin + launch * moved, *floor + height), moved};
    }
    // Drag wears down the launch speed, so the way it gives has a limit: with a drag of 2 it never
    // exceeds half a second's worth. The steady `velocity` is not slowed.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = gravity * (drag > 0 ? (age - coasted) / drag : age * age / 2);
    Vec3 place = particle.origin + particle.velocity * coasted + velocity * age - Axis::up * fallen;
    if (wander != 0) {
        const Vec3 phase = particle.axis * 20.0f;
        // Taking away the sine at age 0 makes the sway start from nothing, so a particle is born
        // exactly at its origin.
        place += (glm::sin(phase + (1.5f + particle.axis * 0.6f) * age) - glm::sin(phase)) * wander;
    }
    return {place, age};
}

void ParticleSystem::Show(const Particle& particle, DrawList& list) const {
    const double now = Time::Elapsed();
    const auto age = static_cast<float>(now - particle.birth);
    const float progress = age / particle.lifetime;
    const auto inWorld = [&](Vec3 point) { return localSpace ? Self().TransformPoint(point) : point; };
    const Vec4 travel = Travel(particle, age);
    const Vec3 place = inWorld(travel);
    const float roll = particle.rotation + particle.spin * travel.w;
    float extent = particle.size * (localSpace ? SmallestScale(Self()) : 1);
    if (!sizeOverLife.keys.empty()) extent *= sizeOverLife.Evaluate(progress);
    Look look{.color = particle.color * color, .blend = blend, .unlit = !mesh, .onTop = onTop};
    if (!colorOverLife.empty()) look.color = look.color * Blend(colorOverLife, progress);

    // Unless told how to end, debris shrinks away and a quad fades.
    const float presence = Clamp01((1 - progress) * 4);
    // Full for the first three quarters of the life, then falling to zero: at a progress of 0.875
    // it is 0.5.
    if (mesh) {
        if (sizeOverLife.keys.empty()) extent *= presence;
        look.castShadows = floor.has_value();
        list.AddMesh(*mesh, Compose(place, AngleAxis(roll, particle.axis), Vec3{extent}), look);
        return;
    }
    if (colorOverLife.empty()) look.color.a *= presence;

    Quat turn = list.eyeRotation * AngleAxis(roll, Axis::forward);
    if (facing == ParticleFacing::Ground) turn = Euler({90, roll, 0});
    if (facing == ParticleFacing::Velocity) {
        // The heading comes from the place 0.02 s later, turned into the eye's own axes so that
        // its course on the screen counts. Straight up gives no turn, to the right gives -90
        // degrees. This replaces the roll.
        const Vec3 heading = glm::conjugate(list.eyeRotation) * (inWorld(Travel(particle, age + 0.02f)) - place);
        turn = list.eyeRotation * AngleAxis(std::atan2(-heading.x, heading.y) * radiansToDegrees, Axis::forward);
    }
    list.AddQuad(sprite.Get(), shape, Compose(place, turn, {extent, extent * stretch, 1}), look);
}

}  // namespace Velmora
