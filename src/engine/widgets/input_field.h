// One line of typed text. A tap gives it the keyboard; Return, Escape or a tap elsewhere ends the edit.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Velmora {

enum class InputContent { Standard, Integer, Password };
constexpr const char* NamesOf(InputContent) { return "Standard Integer Password"; }

class InputField final : public Selectable {
public:
    /// As typed. A password's label shows only dots.
    std::string text;
    InputContent content = InputContent::Standard;
    int characterLimit = 64;
    Ref<Text> label;
    /// Active while the field is empty.
    Ref<SceneObject> placeholder;
    /// Raised by typing and by `SetText`.
    Signal<void(const std::string&)> onValueChanged;
    Signal<void(const std::string&)> onEndEdit;

    InputField() { sink = 0; }

    void SetText(std::string newText);
    bool IsFocused() const { return isFocused; }

    void Describe(Fields& fields) override;
    void Paint(Painter& painter, Rect rect) override;

private:
    void OnEnabled() override { ShowText(); }
    void OnDisabled() override;
    void OnClicked() override { isFocused = true; }
    void Update() override;
    void LateUpdate() override { ShowText(); }
    bool WasTouchedElsewhere() const;
    void ShowText();

    bool isFocused = false;
};

}  // namespace Velmora
