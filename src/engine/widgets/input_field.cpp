/*
 * Edits a line of UTF-8 text from each frame's keys while focused, and shows it with a blinking
 * cursor. Update changes a copy and hands it to SetText, which raises the signal only if the text
 * differs. ShowText also runs in LateUpdate, so a direct change of a field appears too.
 */
#include "engine/widgets/input_field.h"

#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/widgets.h"

namespace Velmora {
namespace {

// Bytes after a character's first have the form 10xxxxxx. "é" is two bytes, of which only the
// first counts.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
int CharacterCount(const std::string& text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

bool Accepts(InputContent content, const std::string& before, char byte) {
    if (content == InputContent::Integer) return (byte >= '0' && byte <= '9') || (byte == '-' && before.empty());
    // Without the cast, bytes above 127 would be negative where char is signed, and accented
    // letters would be refused.
    return static_cast<unsigned char>(byte) >= ' ';
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text)("content", content)("characterLimit", characterLimit);
    fields("label", label)("placeholder", placeholder);
}

void InputField::SetText(std::string newText) {
    if (newText == text) return;
    text = newText;
    ShowText();
    // Passes its own copy, which stays the same if a listener sets the text again.
    onValueChanged(newText);
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    // Ends the edit without raising `onEndEdit`.
    isFocused = false;
}

bool InputField::WasTouchedElsewhere() const {
    for (int index = 0; index < Input::TouchCount(); ++index) {
        const Touch touch = Input::GetTouch(index);
        if (touch.phase == TouchPhase::Began && Widgets::Pick(touch.position) != GetSceneObject()) return true;
    }
    return false;
}

void InputField::Update() {
    if (!isFocused) return;
    std::string edited = text;
    for (int count = Input::KeyPressCount("Backspace"); count > 0; --count) RemoveLastCharacter(edited);
    for (char byte : Input::TypedText()) {
        // Checked at first bytes only, so that the last character allowed still gets the rest of
        // its bytes.
        if (StartsCharacter(byte) && CharacterCount(edited) >= characterLimit) break;
        if (Accepts(content, edited, byte)) edited += byte;
    }
    SetText(std::move(edited));

    const auto endingKeys = {"Return", "Keypad Enter", "Escape"};
    // Looked at after the typed text is stored, so what arrives in the same frame as Return is
    // kept.
    if (std::ranges::none_of(endingKeys, Input::WasKeyPressed) && !WasTouchedElsewhere()) return;
    isFocused = false;
    onEndEdit(std::string(text));
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
    if (!label) return;
    // Typed markup must show as plain characters.
    label->richText = false;
    label->text = content == InputContent::Password ? "" : text;
    if (content == InputContent::Password)
        for (int count = CharacterCount(text); count > 0; --count) label->text += "•";
}

void InputField::Paint(Painter& painter, Rect) {
    if (!isFocused || !label || std::fmod(Time::UnscaledElapsed(), 1.0) > 0.6) return;
    const Rect lines = label->TextRect();
    // The label may be placed or scaled differently, so the end of its text goes through world
    // space into the field's own.
    const Vec2 end = Self().InverseTransformPoint(label->Self().TransformPoint({lines.max.x, lines.Center().y, 0}));
    const float half = label->fontSize / 2;
    painter.Box({.rect = {end + Vec2{3, -half}, end + Vec2{7, half}}, .radius = 2}, label->color, label->color);
}

}  // namespace Velmora
