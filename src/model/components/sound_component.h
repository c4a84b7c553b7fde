// The sources that play the music and the ambient sound.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"

namespace Velmora {

class AudioMixer;
class AudioSource;

struct SoundComponent : IComponent {
    Ref<AudioSource> bgm;
    Ref<AudioSource> se;
    Ref<AudioSource> ambient;
    Ref<AudioMixer> audioMixer;

    void Describe(Fields& fields) override {
        fields("bgm", bgm)("se", se)("ambient", ambient)("audioMixer", audioMixer);
    }
};

}  // namespace Velmora
