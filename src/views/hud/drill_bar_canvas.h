// The bar that shows how far the floor's coal quota is filled. A drill rides the end of the fill, a line marks each
// gift, and the next floor waits at the far end. It fills from its own top down, however the content turns it.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class Animator;
class Image;
class RectTransform;
class Sprite;
class Text;

class DrillBarCanvas final : public Behaviour {
public:
    struct GiftLine {
        Ref<RectTransform> rect;
        Ref<Animator> animator;
        int getAtAmount = 0;
    };

    /// The part of the bar that is filled without any coal.
    float fillOffset = 0.1f;
    Ref<SceneObject> panel;
    Ref<Image> fillBar;
    Ref<RectTransform> drillIcon;
    Ref<Text> countText;
    Ref<SceneObject> giftLineTemplate;
    Ref<RectTransform> giftLineParent;
    Ref<Image> nextFloorIconImage;

    // Run-time state.
    std::vector<GiftLine> giftLines;

    void SetupUI(const std::vector<int>& giftThresholds, int maxAmount, Ref<Sprite> nextFloorIcon);
    void ShowUI() { panel->SetActive(true); }
    void HideUI() { panel->SetActive(false); }
    void UpdateUI(int currentCount, int maxCount, int totalDeliveredCount);
    /// Glides to an amount in a third of a second.
    void UpdateUILerp(int currentCount, int maxCount);

    void Describe(Fields& fields) override;

private:
    float FillAt(int currentCount, int maxCount) const;
    void PlaceDrillIcon(float fill);

    Routine corLerpFillBar, corLerpCountText;
};

}  // namespace Velmora
