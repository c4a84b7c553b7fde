#include "debug/mode/debug_ui.h"

#include <algorithm>

#include "base/fields.h"
#include "engine/widgets/pointer.h"

namespace Velmora {

void DebugModeEntryUI::Describe(Fields& fields) {
    fields("inputField", inputField)("submitButton", submitButton)("cancelButton", cancelButton)("infoText", infoText);
}

void DebugUI::Describe(Fields& fields) {
    fields("debuggers", debuggers)("debugOpenTargetButtons", debugOpenTargetButtons);
    fields("debugMenuActivateButton", debugMenuActivateButton)("debugModeEntryUI", debugModeEntryUI);
    fields("PlayTimeRoot", PlayTimeRoot)("PlayTimeText", PlayTimeText);
}

void DebugUI::OnCreated() {
    for (const Ref<SceneObject>& target : debugOpenTargetButtons) {
        EventTrigger& trigger = EventTrigger::Of(target);
        trigger.onPointerDown.Add(this, &DebugUI::OnPointerDown);
        trigger.onPointerUp.Add(this, &DebugUI::OnPointerUp);
    }
}

void DebugUI::OnPointerDown(const PointerEventData& eventData) {
    if (std::ranges::count(currentPushedTargetButtons, eventData.selectedObject) == 0)
        currentPushedTargetButtons.push_back(eventData.selectedObject);
    onChangedPushingTargetButtons(isPushingAllTargetButtons());
}

void DebugUI::OnPointerUp(const PointerEventData& eventData) {
    std::erase(currentPushedTargetButtons, eventData.selectedObject);
    if (debugOpenTargetButtons.size() == currentPushedTargetButtons.size() + 1) onChangedPushingTargetButtons(false);
}

bool DebugUI::isPushingAllTargetButtons() const {
    return std::ranges::all_of(debugOpenTargetButtons, [this](const Ref<SceneObject>& target) {
        return std::ranges::count(currentPushedTargetButtons, target) > 0;
    });
}

}  // namespace Velmora
