// The drill's visuals: the machine, the ground that it breaks, its fuel gauge and its depth read-out.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Velmora {

class AnimationEventBroadcaster;
class Animator;
class ParticleSystem;
class Text;

class DrillAnimator final : public Behaviour {
public:
    enum class DrillMode { Hidden, Idle, Finished };
    enum class DrillTier { Shallow, Deep, Finished };
    enum class BrokenGroundTier { Flat, Shallow, Deep, Finished };

    Ref<Animator> drillMachine;
    Ref<AnimationEventBroadcaster> drillMachineEvent;
    Ref<Animator> brokenGround;
    float drillAnimationDuration = 2;
    /// Below this much fuel the drill only scratches the surface.
    int shallowFuelAmount = 50;
    Ref<ParticleSystem> vfxDebris, vfxSmokeDebris, vfxSmoke;
    /// Its height is scaled to the share of the quota in the tank.
    Ref<Transform> fuelGauge;

    void SetAnimationDrillMode(int currentAmount, int maxAmount);
    void SetAnimationDrillMode(DrillMode mode);
    void PlayAnimationDrill(int currentAmount, int maxAmount);
    void PlayAnimationDrill(DrillTier tier);
    void SetBrokenGroundTier(int currentAmount, int maxAmount);
    void SetBrokenGroundTier(BrokenGroundTier tier);
    void SetFuelGauge(int currentAmount, int maxAmount);
    void PlayVFXDebris();
    void StopVFXDebris();
    void PlayVFXSmoke();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDrillMachineEvent(const std::string& eventName);
    DrillTier TierOf(int currentAmount, int maxAmount) const;
};

class DepthMonitorAnimator final : public Behaviour {
public:
    Ref<Text> depthText;
    std::string suffix = "<size=.5>m";

    void UpdateUI(int depth);
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
