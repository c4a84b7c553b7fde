// The model that stands in for a stone once it is worked. It flashes and swells at each hit, blinks while miners are on
// their way, and crumbles in stages as the stone's health falls.
#pragma once

#include "base/color.h"
#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Material;
class Mesh;
class MeshRenderer;

class StoneAnimator final : public Behaviour {
public:
    struct MaterialSet {
        Ref<Material> material;
        std::vector<Ref<MeshRenderer>> mrs;

        void Describe(Fields& fields);
    };

    /// The look of a stone whose health is above `healthRatio`.
    struct MeshHealthSet {
        Ref<Mesh> mesh;
        float healthRatio = 1;
        float buldgeScaleMultiplier = 1;
        bool isOverrideRotation = false;
        Vec3 overrideRotation{0};

        void Describe(Fields& fields);
    };

    Ref<Transform> model;
    float hitScale = 1.25f;
    float hitScaleSpeed = 0.5f;
    /// At 0 a hit swells the model evenly; at 2 it loses as much in height as it gains in width.
    float hitSquash = 0;
    std::vector<MaterialSet> materialSets;
    /// Intensities are hundredths of white.
    float hitColorMaxIntensity = 30;
    float hitColorMinIntensity = 13;
    float hitColorSpeed = 22;
    Color normalColor;
    Color predictColor{0, 1, 0, 1};
    float predictColorInterval = 1;
    float predictColorSpeed = 2;
    Ref<MeshRenderer> meshFilter;
    /// Healthiest first.
    std::vector<MeshHealthSet> meshHealthSets;
    /// Parts that shrink with the stone, such as its ore.
    std::vector<Ref<Transform>> buldges;

    void PlayBeat();
    void PlayPredictAnimation();
    void FinishPredictAnimation();
    void SetMeshByHealth(float currentHealthRatio);
    void SetMeshByHealth(const MeshHealthSet& look);
    /// Whether a stone of this health no longer looks whole.
    bool IsHealthLessThanFirstMeshHealthHealth(float currentHealthRatio) const;

    void Describe(Fields& fields) override;

private:
    struct BuldgeTransform {
        Ref<Transform> transform;
        Vec3 initialScale;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void Update() override;
    void StepPredictBlink();
    void StepHitFlash();
    void StepHitPulse();
    void SetAlbedo(Color color);
    void SetEmission(float intensity);

    std::vector<BuldgeTransform> buldgeTransforms;
    bool isPlayingPredictAnimation = false;
    float predictColorTimer = 1;
    float currentHitColorIntensity = 0;
    float currentScale = 1;
};

}  // namespace Velmora
