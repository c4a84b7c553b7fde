/*
 * Plays the frames of an errand while watching for pop-ups and for the end of play. Walking and
 * standing go through Attend, which deals with what covers the screen and returns once the player
 * may act. Pause and the Press methods bypass it, so that a menu opened on purpose is not
 * dismissed, but they still check for interruption. Buttons are tapped through TapFirst, which
 * lifts the walking finger first.
 */
#include "drive/autoplay/hands.h"

namespace Velmora::Auto {
namespace {

/// Looking over the screen costs more than a frame does, and a person needs a moment too.
constexpr double glanceSeconds = 0.4;
constexpr int framesPerTry = 6;
constexpr float longestWalk = 90;

bool IsAdClose(const VisibleButton& button) { return button.name == "CloseAd"; }

bool IsNameOfTaking(const std::string& name) { return name == "TakeGift" || name == "TakeItem"; }
bool TakesSomethingFree(const VisibleButton& button) { return IsNameOfTaking(button.name); }

bool IsNameOfDismissing(const std::string& name) {
    // The upgrade menu holds nobody up, and closes when the player walks off.
    if (name == "CloseUpgrades") return false;
    return name.starts_with("Close") || name.ends_with("Close") || name.ends_with("Ok");
}
bool Dismisses(const VisibleButton& button) { return IsNameOfDismissing(button.name); }

/// Whether a pop-up may be answered by a button of this name: an ad's close button dismisses too.
bool MayAnswer(const std::string& name) { return IsNameOfTaking(name) || IsNameOfDismissing(name); }

}  // namespace

// The exception unwinds the whole errand, however deeply nested. AwaitFloor makes the same two
// tests without throwing, because there a game that is not ready is the expected state.
void Hands::CheckForInterruption() const {
    if (!game.IsReady() || isOver()) throw Interruption{};
}

void Hands::Attend() {
    // Frames run only between rounds, so a call that finds no pop-up and a free player costs no
    // game time. With stopsAtPopUp the pop-up stays up, and the loop goes on until it disappears
    // or the check throws.
    for (;; game.RunFrames()) {
        CheckForInterruption();
        if (game.SecondsRun() >= nextGlance) {
            nextGlance = game.SecondsRun() + glanceSeconds;
            if (AnswerPopUp()) {
                // Zero makes the next round look again at once, as one pop-up may have hidden
                // another.
                nextGlance = 0;
                Pause(glanceSeconds);
                continue;
            }
        }
        if (game.Stat().playable) return;
        Lift();
    }
}

void Hands::AwaitFloor() {
    Lift();
    while (!game.IsReady() && !isOver())
        if (!CloseAd()) game.RunFrames(framesPerTry);
}

bool Hands::CloseAd() { return TapFirst(game.OnScreen().buttons, IsAdClose); }

bool Hands::AnswerPopUp() {
    // Listing what is on the screen costs as much as a frame of the game, and nearly always finds no pop-up.
    if (!Widgets::ShowsTouchableNamed(MayAnswer)) {
        if (stopsAtPopUp) hasMetPopUp = false;
        return false;
    }
    const std::vector<VisibleButton> buttons = game.OnScreen().buttons;
    if (stopsAtPopUp) {
        // Unlike TapFirst, this also counts buttons that are not enabled yet.
        hasMetPopUp = std::ranges::any_of(buttons, TakesSomethingFree) || std::ranges::any_of(buttons, Dismisses);
        return hasMetPopUp;
    }
    // Taking comes before dismissing, so a pop-up with both TakeGift and a Close button is not
    // closed with the gift unclaimed.
    return TapFirst(buttons, IsAdClose) || TapFirst(buttons, TakesSomethingFree) || TapFirst(buttons, Dismisses);
}

bool Hands::TapFirst(const std::vector<VisibleButton>& buttons, const ButtonTest& test) {
    const auto frontmost = [&](const std::vector<VisibleButton>& among) -> const VisibleButton* {
        const auto front = std::find_if(among.rbegin(), among.rend(),
                                        [&](const VisibleButton& button) { return button.isEnabled && test(button); });
        return front == among.rend() ? nullptr : &*front;
    };
    const VisibleButton* button = frontmost(buttons);
    if (!button) return false;
    Lift();
    // Declared outside the block because the button pointer refers into this list until the tap.
    // The second look is needed since the button may have moved or gone during the reaction time.
    std::vector<VisibleButton> later;
    if (reactionSeconds > 0) {
        game.Wait(reactionSeconds);
        later = game.OnScreen().buttons;
        if (!(button = frontmost(later))) return false;
    }
    game.Tap(button->tapPoint);
    return true;
}

bool Hands::GoTo(Vec3 goal, float within, const Condition& isDone) {
    // Each step is charged as one frame, and time spent in Attend is not counted towards the
    // limit.
    for (float spent = 0; spent < longestWalk; spent += DrivenGame::frameSeconds) {
        Attend();
        if (isDone && isDone()) return true;
        const Walker::Progress progress = walker.Step(goal, within);
        if (progress != Walker::Progress::Walking) return progress == Walker::Progress::Arrived;
    }
    return false;
}

void Hands::StepAwayFrom(Vec3 center, float radius) {
    const auto isOut = [&] { return Length(WithY(game.PlayerPosition() - center, 0)) >= radius; };
    // Buildings stand behind their pads, so the camera's side comes first.
    for (const Vec3 side : {-Axis::forward, Axis::right, -Axis::right, Axis::forward}) {
        if (isOut()) return;
        // The spot lies 0.3 beyond the circle and the walk may end 0.2 short of it: for a radius
        // of 3 the spot is at 3.3, and the player still ends at least 3.1 out.
        const Vec3 spot = center + side * (radius + 0.3f);
        if (Navigation::CalculatePath(game.PlayerPosition(), spot).status == NavPathStatus::Complete)
            GoTo(spot, 0.2f, isOut);
    }
}

bool Hands::StandUntil(const Condition& condition, float seconds) {
    Lift();
    for (float spent = 0;; spent += DrivenGame::frameSeconds) {
        Attend();
        // Tested before the time limit, so a wait of zero seconds still gets one test.
        if (condition()) return true;
        if (spent >= seconds) return false;
        game.RunFrames();
    }
}

void Hands::Stand(float seconds) {
    StandUntil([] { return false; }, seconds);
}

void Hands::Pause(float seconds) {
    Lift();
    for (float spent = 0; spent < seconds; spent += DrivenGame::frameSeconds) {
        CheckForInterruption();
        game.RunFrames();
    }
    // The last frame may itself have ended play, which the check at the top of the loop would
    // miss.
    CheckForInterruption();
}

bool Hands::Press(const std::string& name, float seconds) {
    return PressWhenShown([&](const VisibleButton& button) { return button.name == name; }, seconds);
}

bool Hands::PressWhenShown(const ButtonTest& test, float seconds) {
    constexpr float trySeconds = framesPerTry * DrivenGame::frameSeconds;
    Lift();
    // The inclusive bound lets a wait of zero make exactly one try.
    for (float spent = 0; spent <= seconds; spent += trySeconds) {
        const std::vector<VisibleButton> buttons = game.OnScreen().buttons;
        // A round that closes an ad does not look for the wanted button, because the list was read
        // while the ad was still up.
        if (!TapFirst(buttons, IsAdClose) && TapFirst(buttons, test)) return true;
        Pause(trySeconds);
    }
    return false;
}

}  // namespace Velmora::Auto
