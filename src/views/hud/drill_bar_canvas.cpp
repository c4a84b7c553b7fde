/*
 * Draws the quota bar in two ways: one call sets the fill, text, drill and gift lines at once,
 * another glides the fill and text while the drill goes straight to its end point. Setting up
 * comes first, because it creates the gift lines that the direct update later switches by their
 * thresholds.
 */
#include "views/hud/drill_bar_canvas.h"

#include "base/utility/view_base_calculator.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "model/utility/lerp_utility.h"
#include "model/utility/routine_utility.h"

namespace Velmora {
namespace {

// A maximum of zero or less counts as full, which also keeps the division away from zero.
float Share(int count, int maxCount) {
    return maxCount > 0 ? static_cast<float>(count) / static_cast<float>(maxCount) : 1;
}

}  // namespace

void DrillBarCanvas::SetupUI(const std::vector<int>& giftThresholds, int maxAmount, Ref<Sprite> nextFloorIcon) {
    const Ref<SceneObject> parent = giftLineParent->GetSceneObject();
    // Everything below the parent goes, so it should hold gift lines only. The list is cleared
    // with it, or later updates would reach animators of destroyed lines.
    for (SceneObject* old : parent->Children()) Destroy(old);
    giftLines.clear();
    for (const int threshold : giftThresholds) {
        const Ref<SceneObject> line = Instantiate(giftLineTemplate, parent);
        giftLines.push_back({line->Get<RectTransform>(), line->Get<Animator>(), threshold});
        giftLines.back().rect->SetAnchoredPosition(
            {0, -giftLineParent->Height() * (Share(threshold, maxAmount) + fillOffset)});
    }
    nextFloorIconImage->sprite = nextFloorIcon;
}

void DrillBarCanvas::UpdateUI(int currentCount, int maxCount, int totalDeliveredCount) {
    // A glide that is still running would overwrite the fill set below.
    corLerpFillBar.Stop();
    // The bar is narrow, so it gives the depth short ("1.2Km"); the drill's own read-out has room for every digit.
    countText->text = ViewBaseCalculator::TranslateShortAmountFloor(totalDeliveredCount) + "m";
    fillBar->fillAmount = Clamp01(FillAt(currentCount, maxCount));
    // The drill shows only while the quota is open; at 0 of 0 it is hidden too.
    drillIcon->Self().SetActive(currentCount < maxCount);
    // Reads the fill back after clamping, so a count above the maximum leaves the drill at the
    // end.
    PlaceDrillIcon(fillBar->fillAmount);
    for (const GiftLine& line : giftLines) line.animator->SetBool("boo_get", currentCount >= line.getAtAmount);
}

void DrillBarCanvas::UpdateUILerp(int currentCount, int maxCount) {
    constexpr float duration = 0.33f;
    const float target = FillAt(currentCount, maxCount);
    corLerpCountText = RoutineUtility::RestartRoutine(
        this, LerpUtility::LerpIntText(countText, currentCount, maxCount, "", "m", duration), corLerpCountText);
    corLerpFillBar =
        RoutineUtility::RestartRoutine(this, LerpUtility::LerpFillBar(fillBar, target, duration), corLerpFillBar);
    PlaceDrillIcon(target);
}

float DrillBarCanvas::FillAt(int currentCount, int maxCount) const {
    return fillOffset + Share(currentCount, maxCount) * (1 - fillOffset);
}

// Measured on the icon's parent, downwards: a height of 400 and a fill of 0.325 give y = -130.
void DrillBarCanvas::PlaceDrillIcon(float fill) {
    const float height = drillIcon->Self().Parent()->Get<RectTransform>()->Height();
    drillIcon->SetAnchoredPosition({drillIcon->AnchoredPosition().x, -height * fill});
}

void DrillBarCanvas::Describe(Fields& fields) {
    fields("fillOffset", fillOffset)("panel", panel)("fillBar", fillBar)("drillIcon", drillIcon)("countText",
                                                                                                 countText);
    fields("giftLineTemplate", giftLineTemplate)("giftLineParent", giftLineParent);
    fields("nextFloorIconImage", nextFloorIconImage);
}

}  // namespace Velmora
