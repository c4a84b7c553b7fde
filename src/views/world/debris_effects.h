// The chips that fly when a stone is hit and when it breaks, tinted with the stone's colour.
#pragma once

#include "base/fields.h"
#include "engine/render/particle_system.h"

namespace Velmora {

class VFXHitDebrisPlayer final : public Behaviour {
public:
    Ref<ParticleSystem> vfxDebris, vfxSpark;

    void Play(Color color) {
        vfxDebris->startColor = color;
        vfxDebris->Play();
        vfxSpark->Play();
    }

    void Describe(Fields& fields) override { fields("vfxDebris", vfxDebris)("vfxSpark", vfxSpark); }
};

class VFXDestroyedDebris final : public Behaviour {
public:
    Ref<ParticleSystem> vfxDebris, vfxSmoke;

    void Play(Color color) {
        vfxDebris->startColor = vfxSmoke->startColor = color;
        vfxDebris->Play();
        vfxSmoke->Play();
    }

    void Describe(Fields& fields) override { fields("vfxDebris", vfxDebris)("vfxSmoke", vfxSmoke); }
};

}  // namespace Velmora
