/*
 * Gives the game its reading functions and the host its feeding functions over one shared
 * `InputModule`. Touches, keys, text and wheel are fed into fields apart from those that the game
 * reads. Screen size, clipboard and reachability have no such waiting copy and change at once.
 */
#include "engine/input/input.h"

#include "engine/input/input_module.h"
#include "engine/input/screen.h"

namespace Velmora {
namespace {

// Asks the engine on each call, so it follows whichever one runs and throws when there is none.
InputModule& Module() { return Engine::Get<InputModule>(); }

void Feed(int fingerId, TouchPhase phase, Vec2 position = Vec2{0}) {
    Module().fedTouches.push_back({fingerId, phase, position});
}

}  // namespace

Vec2Int Screen::Size() { return Module().screenSize; }
// Each side is at least 1, so a minimised window cannot bring a size of 0.
void Screen::SetSize(Vec2Int size) { Module().screenSize = glm::max(size, 1); }

int Input::TouchCount() { return static_cast<int>(Module().touches.size()); }
Touch Input::GetTouch(int index) { return Module().touches.at(index); }
// A key tapped between two frames is no longer among the held ones, but its press still makes it
// count as held for a frame.
bool Input::IsKeyHeld(std::string_view key) { return Module().heldKeys.contains(key) || WasKeyPressed(key); }
bool Input::WasKeyPressed(std::string_view key) { return KeyPressCount(key) > 0; }
int Input::KeyPressCount(std::string_view key) {
    return static_cast<int>(std::ranges::count(Module().strokes.pressedKeys, key));
}
const std::string& Input::TypedText() { return Module().strokes.typedText; }
float Input::Wheel() { return Module().strokes.wheel; }
Vec2 Input::WheelPosition() { return Module().strokes.wheelPosition; }
const std::string& Input::Clipboard() { return Module().clipboard; }
NetworkReachability Input::Reachability() { return Module().reachability; }

void Input::SetClipboard(std::string text) {
    Module().clipboard = std::move(text);
    // Raised after the text is stored, so a handler that reads the clipboard finds the new one.
    Module().onClipboardSet(Module().clipboard);
}

void InputFeed::TouchDown(int fingerId, Vec2 position) { Feed(fingerId, TouchPhase::Began, position); }
void InputFeed::TouchMove(int fingerId, Vec2 position) { Feed(fingerId, TouchPhase::Moved, position); }
void InputFeed::TouchUp(int fingerId) { Feed(fingerId, TouchPhase::Ended); }
void InputFeed::TouchCancel(int fingerId) { Feed(fingerId, TouchPhase::Canceled); }

void InputFeed::CancelAllTouches() {
    // The ids are gathered first because `TouchCancel` adds to `fedTouches`, which must not grow
    // while it is looped over. A finger fed since the last frame is found only there.
    std::set<int> fingers;
    for (const Touch& touch : Module().touches) fingers.insert(touch.fingerId);
    for (const InputModule::TouchEvent& event : Module().fedTouches) fingers.insert(event.fingerId);
    for (int finger : fingers) TouchCancel(finger);
}

void InputFeed::KeyDown(std::string key) {
    Module().fedHeldKeys.insert(key);
    // A repeat adds another entry here, which is what `KeyPressCount` counts. The move comes last,
    // as the line above still needs the key.
    Module().fedStrokes.pressedKeys.push_back(std::move(key));
}

void InputFeed::KeyUp(std::string key) { Module().fedHeldKeys.erase(key); }
void InputFeed::Type(std::string_view text) { Module().fedStrokes.typedText += text; }

void InputFeed::Wheel(float notches, Vec2 position) {
    // Notches add up until the frame, while only the last position is kept.
    Module().fedStrokes.wheel += notches;
    Module().fedStrokes.wheelPosition = position;
}

void InputFeed::SetReachability(NetworkReachability reachability) { Module().reachability = reachability; }
Signal<void(const std::string&)>& InputFeed::OnClipboardSet() { return Module().onClipboardSet; }

}  // namespace Velmora
