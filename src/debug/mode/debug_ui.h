// The debug canvas: the unseen targets that are held to reach the entry window, that window, the menu button and the
// panels that it shows.
#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Button;
class CoreSettingsInstance;
class InputField;
class Text;
struct PointerEventData;

/// A panel of the debug canvas. It is initialised at start-up and works while hidden.
class AGameDebugger : public Behaviour {
public:
    virtual void Initialize(Ref<CoreSettingsInstance> settingsInstance) = 0;
};

/// The window that asks for the password.
class DebugModeEntryUI final : public Behaviour {
public:
    Ref<InputField> inputField;
    Ref<Button> submitButton, cancelButton;
    Ref<Text> infoText;

    void Describe(Fields& fields) override;
};

class DebugUI final : public Behaviour {
public:
    std::vector<Ref<AGameDebugger>> debuggers;
    std::vector<Ref<SceneObject>> debugOpenTargetButtons;
    Ref<Button> debugMenuActivateButton;
    Ref<DebugModeEntryUI> debugModeEntryUI;
    /// Both may be missing.
    Ref<SceneObject> PlayTimeRoot;
    Ref<Text> PlayTimeText;
    Signal<void(bool isAllHeld)> onChangedPushingTargetButtons;

    void OnPointerDown(const PointerEventData& eventData);
    void OnPointerUp(const PointerEventData& eventData);
    bool isPushingAllTargetButtons() const;
    /// As if all targets were held.
    void OpenDebugUI() { onChangedPushingTargetButtons(true); }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    std::vector<Ref<SceneObject>> currentPushedTargetButtons;
};

}  // namespace Velmora
