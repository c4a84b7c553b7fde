// Whether a frame lost the player from sight, for `playerHiddenFrames`. It looks at what the frame would draw, with
// or without a screen: see `BodySight` for how much of the body shows.
#pragma once

namespace Velmora {

class DrivenGame;

/// Less than half of the player's body shows, while he is being steered: frames with a menu, a pop-up, an ad, a camera
/// visit or a floor change do not count, since nobody looks for him then. The heads-up display does count.
bool IsPlayerOutOfSight(const DrivenGame& game);

/// A pop-up, an ad or a menu lies over the whole screen, and catches the touches at all of its corners.
bool IsModalUp();

}  // namespace Velmora
