/*
 * Drives a stone's look from a few running values that Update moves a little each frame. A hit
 * only raises the emission and scale values, and the following updates carry them back to rest.
 * The blink takes over Update while it runs, so the flash and pulse hold still until it is
 * finished. The mesh is separate from both and changes only when a caller passes a health ratio or
 * the object is enabled.
 */
#include "views/world/stone_animator.h"

#include "engine/render/mesh_renderer.h"
#include "engine/time.h"

namespace Velmora {

void StoneAnimator::MaterialSet::Describe(Fields& fields) { fields("material", material)("mrs", mrs); }

void StoneAnimator::MeshHealthSet::Describe(Fields& fields) {
    fields("mesh", mesh)("healthRatio", healthRatio)("buldgeScaleMultiplier", buldgeScaleMultiplier);
    fields("isOverrideRotation", isOverrideRotation)("overrideRotation", overrideRotation);
}

void StoneAnimator::Describe(Fields& fields) {
    fields("model", model)("hitScale", hitScale)("hitScaleSpeed", hitScaleSpeed)("hitSquash", hitSquash);
    fields("materialSets", materialSets)("hitColorMaxIntensity", hitColorMaxIntensity);
    fields("hitColorMinIntensity", hitColorMinIntensity)("hitColorSpeed", hitColorSpeed)("normalColor", normalColor);
    fields("predictColor", predictColor)("predictColorInterval", predictColorInterval);
    fields("predictColorSpeed", predictColorSpeed)("meshFilter", meshFilter)("meshHealthSets", meshHealthSets);
    fields("buldges", buldges);
}

void StoneAnimator::OnCreated() {
    for (const MaterialSet& set : materialSets)
        for (const Ref<MeshRenderer>& renderer : set.mrs) renderer->material = set.material;
    // The scales are remembered before any look is applied, as every later look multiplies them.
    // Empty entries are left out here, so later loops need no check.
    for (const Ref<Transform>& buldge : buldges)
        if (buldge) buldgeTransforms.push_back({buldge, buldge->LocalScale()});
}

void StoneAnimator::OnEnabled() {
    // A pooled model was put away in the middle of its last hit.
    FinishPredictAnimation();
    // Resting values are written out at once: the flash and pulse steps return early at rest and
    // would never correct a leftover glow or size.
    currentHitColorIntensity = hitColorMinIntensity;
    SetEmission(currentHitColorIntensity);
    currentScale = 1;
    model->SetLocalScale(Vec3{1});
    if (!meshHealthSets.empty()) SetMeshByHealth(meshHealthSets.front());
}

void StoneAnimator::Update() {
    if (isPlayingPredictAnimation) return StepPredictBlink();
    StepHitFlash();
    StepHitPulse();
}

void StoneAnimator::StepPredictBlink() {
    if (predictColorTimer > predictColorInterval) {
        predictColorTimer = 0;
        return;
    }
    predictColorTimer += predictColorSpeed * Time::DeltaTime();
    // A triangle wave: a timer of 0 gives the normal colour, 0.25 is halfway, 0.5 is the full
    // predict colour and 1 is normal again. At a speed of 2, one blink lasts half a second.
    SetAlbedo(Lerp(normalColor, predictColor, 1 - std::abs(Repeat(2 * predictColorTimer, 2) - 1)));
}

void StoneAnimator::StepHitFlash() {
    if (currentHitColorIntensity <= hitColorMinIntensity) return;
    currentHitColorIntensity =
        MoveTowards(currentHitColorIntensity, hitColorMinIntensity, hitColorSpeed * Time::DeltaTime());
    SetEmission(currentHitColorIntensity);
}

void StoneAnimator::StepHitPulse() {
    if (currentScale <= 1) return;
    currentScale = MoveTowards(currentScale, 1, hitScaleSpeed * Time::DeltaTime());
    // At a scale of 1.25, a squash of 0 gives a height of 1.25, 1 keeps it at 1, and 2 lowers it
    // to 0.75.
    model->SetLocalScale(WithY(Vec3{currentScale}, currentScale - (currentScale - 1) * hitSquash));
}

// The blink has to end first, or Update would never reach the steps that show the hit.
void StoneAnimator::PlayBeat() {
    FinishPredictAnimation();
    currentHitColorIntensity = hitColorMaxIntensity;
    currentScale = hitScale;
}

void StoneAnimator::PlayPredictAnimation() {
    // A repeated call leaves the running blink alone instead of starting it over.
    if (isPlayingPredictAnimation) return;
    isPlayingPredictAnimation = true;
    predictColorTimer = 0;
}

void StoneAnimator::FinishPredictAnimation() {
    isPlayingPredictAnimation = false;
    SetAlbedo(normalColor);
}

void StoneAnimator::SetMeshByHealth(float currentHealthRatio) {
    if (meshHealthSets.empty()) return;
    // Takes the first set whose ratio is strictly below the health. With ratios 0.6, 0.3 and 0, a
    // health of 0.5 picks the second, and 0 matches none and falls to the last.
    const auto look = std::ranges::find_if(
        meshHealthSets, [&](const MeshHealthSet& set) { return set.healthRatio < currentHealthRatio; });
    SetMeshByHealth(look == meshHealthSets.end() ? meshHealthSets.back() : *look);
}

void StoneAnimator::SetMeshByHealth(const MeshHealthSet& look) {
    meshFilter->mesh = look.mesh;
    if (look.isOverrideRotation) meshFilter->Self().SetLocalEulerAngles(look.overrideRotation);
    // Scaled from the initial size, so that multipliers of successive looks do not pile up.
    for (const BuldgeTransform& buldge : buldgeTransforms)
        buldge.transform->SetLocalScale(buldge.initialScale * look.buldgeScaleMultiplier);
}

bool StoneAnimator::IsHealthLessThanFirstMeshHealthHealth(float currentHealthRatio) const {
    // With fewer than two sets there is no later stage to show, so the answer is false.
    return meshHealthSets.size() >= 2 && currentHealthRatio < meshHealthSets.front().healthRatio;
}

void StoneAnimator::SetAlbedo(Color color) {
    for (const MaterialSet& set : materialSets)
        for (const Ref<MeshRenderer>& renderer : set.mrs) renderer->color = color;
}

void StoneAnimator::SetEmission(float intensity) {
    // An intensity of 30 gives a grey of 0.3. Alpha is put back to 1 so that it does not follow
    // the intensity.
    const Color white = (Color::White() * (intensity / 100)).WithAlpha(1);
    for (const MaterialSet& set : materialSets)
        for (const Ref<MeshRenderer>& renderer : set.mrs) renderer->emission = white;
}

}  // namespace Velmora
