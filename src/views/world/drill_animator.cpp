/*
 * Turns fuel amounts into animator parameters and animation events into particles. Callers pass
 * the current amount and the quota; a comparison or TierOf picks an enum value, which reaches the
 * animators as a plain integer, so the order of the enums must match what the animators expect. In
 * the other direction, names sent by the drill machine's broadcaster start and stop the particle
 * systems. The depth read-out works apart from all this and only writes text.
 */
#include "views/world/drill_animator.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/text.h"
#include "model/utility/animation_event_broadcaster.h"

namespace Velmora {

void DrillAnimator::OnStart() { drillMachineEvent->OnEvent.Add(this, &DrillAnimator::OnDrillMachineEvent); }

void DrillAnimator::SetAnimationDrillMode(int currentAmount, int maxAmount) {
    SetAnimationDrillMode(currentAmount < maxAmount ? DrillMode::Idle : DrillMode::Finished);
}

void DrillAnimator::SetAnimationDrillMode(DrillMode mode) {
    drillMachine->SetInteger("int_mode", static_cast<int>(mode));
}

// With the default shallow amount of 50 and a quota of 120, 49 gives Shallow, 50 gives Deep and
// 120 gives Finished.
DrillAnimator::DrillTier DrillAnimator::TierOf(int currentAmount, int maxAmount) const {
    // Tested first, so that a quota below the shallow amount still finishes.
    if (currentAmount >= maxAmount) return DrillTier::Finished;
    return currentAmount < shallowFuelAmount ? DrillTier::Shallow : DrillTier::Deep;
}

void DrillAnimator::PlayAnimationDrill(int currentAmount, int maxAmount) {
    PlayAnimationDrill(TierOf(currentAmount, maxAmount));
}

void DrillAnimator::PlayAnimationDrill(DrillTier tier) {
    drillMachine->SetInteger("int_drill_tier", static_cast<int>(tier));
    drillMachine->SetTrigger("tri_drill");
}

void DrillAnimator::SetBrokenGroundTier(int currentAmount, int maxAmount) {
    // BrokenGroundTier holds the DrillTier values in the same order behind an extra Flat, so
    // adding 1 converts between them: Deep is 1 in the one and 2 in the other. A change to either
    // enum must keep them in step.
    const auto broken = static_cast<BrokenGroundTier>(static_cast<int>(TierOf(currentAmount, maxAmount)) + 1);
    // Zero wins over the tier, so the ground stays flat even when a quota of 0 makes TierOf answer
    // Finished.
    SetBrokenGroundTier(currentAmount == 0 ? BrokenGroundTier::Flat : broken);
}

void DrillAnimator::SetBrokenGroundTier(BrokenGroundTier tier) {
    brokenGround->SetInteger("int_tier", static_cast<int>(tier));
}

void DrillAnimator::SetFuelGauge(int currentAmount, int maxAmount) {
    fuelGauge->SetLocalScale({1, InverseLerp(0, static_cast<float>(maxAmount), static_cast<float>(currentAmount)), 1});
}

void DrillAnimator::OnDrillMachineEvent(const std::string& eventName) {
    if (eventName == "playVFXDebris") PlayVFXDebris();
    if (eventName == "stopVFXDebris") StopVFXDebris();
    if (eventName == "playVFXSmoke") PlayVFXSmoke();
}

void DrillAnimator::PlayVFXDebris() {
    vfxDebris->Play();
    vfxSmokeDebris->Play();
}

void DrillAnimator::StopVFXDebris() {
    vfxDebris->Stop();
    vfxSmokeDebris->Stop();
}

void DrillAnimator::PlayVFXSmoke() { vfxSmoke->Play(); }

void DrillAnimator::Describe(Fields& fields) {
    fields("drillMachine", drillMachine)("drillMachineEvent", drillMachineEvent)("brokenGround", brokenGround);
    fields("drillAnimationDuration", drillAnimationDuration)("shallowFuelAmount", shallowFuelAmount);
    fields("vfxDebris", vfxDebris)("vfxSmokeDebris", vfxSmokeDebris)("vfxSmoke", vfxSmoke)("fuelGauge", fuelGauge);
}

void DepthMonitorAnimator::UpdateUI(int depth) { depthText->text = std::to_string(depth) + suffix; }

void DepthMonitorAnimator::Describe(Fields& fields) { fields("depthText", depthText)("suffix", suffix); }

}  // namespace Velmora
