/*
 * Returns the overlay to an empty state fitted to the current screen.
 */
#include "model/components/location_ui_component.h"

#include "engine/input/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "model/utility/component_utility.h"

namespace Velmora {

Vec2 LocationIconComponent::Size() const { return rt->Size(); }

void LocationUIComponent::ResetRuntimeData() {
    const bool isScaled = static_cast<bool>(owner->sceneObject->Get<Canvas>());
    // On a screen twice the reference height the factor is 2, so paddings of 135 and 35 become 270
    // and 70.
    const float scale = isScaled ? static_cast<float>(Screen::Height()) / Canvas::referenceSize.y : 1;
    calibratedPaddingTop = paddingTop * scale;
    calibratedPaddingBottom = paddingBottom * scale;
    locationProperties.clear();
    ComponentUtility::DestroyChildren(owner->transform);
    player = nullptr;
}

}  // namespace Velmora
