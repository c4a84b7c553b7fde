// The autoplayer's finger. Every frame that it plays passes through here, so this is also where pop-ups are answered
// and where an errand is broken off.
#pragma once

#include <functional>
#include <string>

#include "drive/driven_game.h"
#include "drive/walker.h"

namespace Velmora::Auto {

/// Thrown out of an errand when play is over or the floor is being left.
struct Interruption {};

class Hands {
public:
    using Condition = std::function<bool()>;
    using ButtonTest = std::function<bool(const VisibleButton&)>;

    Hands(DrivenGame& game, Condition isOver) : game(game), walker(game), isOver(std::move(isOver)) {}

    /// Answers pop-ups until the player may act.
    void Attend();
    /// Sits through a loading screen, and the ad over it.
    void AwaitFloor();

    /// True on arriving or as soon as `isDone`; false when the way is blocked. The finger stays down.
    bool GoTo(Vec3 goal, float within, const Condition& isDone = {});
    /// Goes out of a circle, if the player is in it.
    void StepAwayFrom(Vec3 center, float radius);
    /// Stands until the condition holds, for at most that many seconds of free play.
    bool StandUntil(const Condition& condition, float seconds);
    void Stand(float seconds);
    void Lift() { walker.Release(); }
    /// See `Walker::thumbSpeed`.
    void SetThumbSpeed(float widthsPerSecond) { walker.thumbSpeed = widthsPerSecond; }

    /// Taps a button as soon as it can be tapped; false when it still cannot after `seconds`. Only ads are closed
    /// meanwhile, so these serve in menus too.
    bool Press(const std::string& name, float seconds = 2);
    bool PressWhenShown(const ButtonTest& test, float seconds = 2);
    /// Lets a menu settle.
    void Pause(float seconds);

    /// Between seeing a button and tapping it.
    float reactionSeconds = 0;
    /// A pop-up is then only noted, not answered.
    bool stopsAtPopUp = false;
    bool hasMetPopUp = false;

private:
    void CheckForInterruption() const;
    bool TapFirst(const std::vector<VisibleButton>& buttons, const ButtonTest& test);
    bool CloseAd();
    bool AnswerPopUp();

    DrivenGame& game;
    Walker walker;
    Condition isOver;
    double nextGlance = 0;
};

}  // namespace Velmora::Auto
