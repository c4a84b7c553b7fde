// What the player's device reports. The host feeds events between frames, and the game reads a state that holds still
// for a frame. The mouse is fed as a finger.
#pragma once

#include <string>
#include <string_view>

#include "base/math.h"
#include "base/signal.h"

namespace Velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the bottom left.
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class NetworkReachability { NotReachable, CarrierData, LocalAreaNetwork };

namespace Input {

inline constexpr int maxTouches = 2;
/// The id under which the mouse is fed. Real fingers stay below it.
inline constexpr int mouseFingerId = 1 << 24;

/// A lifted finger still counts in the frame that reports its end.
int TouchCount();
/// In the order in which they landed. Throws for an index at or above the count.
Touch GetTouch(int index);

/// Keys go by their SDL names: "A", "Up", "Return", "Backspace", "Escape".
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);
/// How often the key went down or repeated in this frame.
int KeyPressCount(std::string_view key);
/// UTF-8 typed in this frame.
const std::string& TypedText();
/// Notches turned in this frame, positive away from the player, and where the mouse was.
float Wheel();
Vec2 WheelPosition();

/// The last text that the game copied.
const std::string& Clipboard();
void SetClipboard(std::string text);
NetworkReachability Reachability();

}  // namespace Input

/// For hosts. What is fed shows in the next frame. A finger that lands and lifts between two frames begins in one frame
/// and ends in the one after. Moves and lifts of a finger that is not down are ignored, as is a third finger.
namespace InputFeed {

void TouchDown(int fingerId, Vec2 position);
void TouchMove(int fingerId, Vec2 position);
void TouchUp(int fingerId);
void TouchCancel(int fingerId);
void CancelAllTouches();
void KeyDown(std::string key);
void KeyUp(std::string key);
void Type(std::string_view text);
void Wheel(float notches, Vec2 position);
/// Takes effect at once.
void SetReachability(NetworkReachability reachability);
/// Raised when the game copies a text, for the host to pass on to the system.
Signal<void(const std::string&)>& OnClipboardSet();

}  // namespace InputFeed
}  // namespace Velmora
