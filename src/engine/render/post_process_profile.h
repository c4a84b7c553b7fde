// The light and colour of a place, and the behaviour that puts them into effect.
#pragma once

#include "base/color.h"
#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class PostProcessProfile final : public Asset {
public:
    Color keyColor{1, 0.9f, 0.5f};
    float keyIntensity = 0.5f;
    /// Degrees below the horizon, and the yaw that the light travels along.
    Vec2 keyAngles{50, 48};
    /// The ambient light on faces that look up and on those that look down.
    Color skyColor{0.81f, 0.83f, 1};
    Color groundColor{0.76f, 0.66f, 0.78f};
    float ambientIntensity = 0.8f;
    float shadowStrength = 1;
    Color tint;
    float saturation = 1;
    Color vignetteColor{0.3f, 0.16f, 0.36f};
    float vignette = 0.22f;
    Color background{0.17f, 0.13f, 0.25f};

    void Describe(Fields& fields) override;
};

/// The volume enabled last gives the whole picture its profile. Without one the defaults above hold.
class PostProcessVolume final : public Behaviour {
public:
    Ref<PostProcessProfile> profile;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Velmora
