// A window onto taller content, moved by dragging or by the wheel. It masks what is below it. The content glides on
// after a flick and springs back from its ends. To scroll from code, set the content's anchored position.
#pragma once

#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace Velmora {

class ScrollView final : public Mask, public IDragHandler {
public:
    Ref<RectTransform> content;
    /// Scrolls sideways instead.
    bool horizontal = false;

    void StopMovement() { velocity = 0; }
    void OnWheel(float notches);

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
    bool CatchesTouches() const override { return true; }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void OnDisabled() override;
    void LateUpdate() override;
    int ScrollAxis() const { return horizontal ? 0 : 1; }
    float Offset() const;
    void SetOffset(float offset);
    /// The nearest offset that shows no gap at either end.
    float Limited(float offset) const;

    bool isDragging = false;
    bool isSpringing = false;
    float draggedOffset = 0;
    float lastOffset = 0;
    float velocity = 0;
};

}  // namespace Velmora
