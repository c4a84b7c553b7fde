// A spawned effect and the sound that goes with it.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"

namespace Velmora {

class AudioClip;
class ParticleSystem;

struct ParticleEffectComponent : IComponent {
    Ref<ParticleSystem> particleSystem;
    Ref<AudioClip> seAudioClip;

    void Describe(Fields& fields) override { fields("particleSystem", particleSystem)("seAudioClip", seAudioClip); }
};

}  // namespace Velmora
