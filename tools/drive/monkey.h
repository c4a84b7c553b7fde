// Treats the game as nobody should: random touches, keys, long frames, focus changes, clock jumps, network changes and
// restarts, mixed with enough sensible play to reach everything. The same seed and game give the same run.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/host.h"

namespace Velmora {

class DrivenGame;

class Monkey {
public:
    Monkey(DrivenGame& game, uint32_t seed) : game(game), random(seed) {}

    /// For about that many seconds of frames. It ends with `GetBackToPlaying`, and tries that now and then on the way.
    void Play(float seconds);
    /// Closes whatever is open, as a player would, until a drag moves the player. Throws `DriveError` when that fails.
    void GetBackToPlaying();

private:
    void Act();
    void TapAnywhere();
    void PressAnyButton();
    void PressTwoButtons();
    void Drag();
    void VisitAnything();
    void PlaySensibly();
    void Idle();
    void Stutter();
    void UseKeyboard();
    void ChangeFocus();
    void JumpClock();
    void ChangeNetwork();
    void Restart();

    bool CanWalk();
    void Dismiss();
    std::string DescribeScreen() const;

    int Below(int limit) { return static_cast<int>(random.Next() % static_cast<uint32_t>(limit)); }
    float Between(float low, float high) { return Lerp(low, high, static_cast<float>(Below(10'000)) / 10'000); }
    template <class List>
    auto OneOf(const List& list) {
        return *std::next(std::begin(list), Below(static_cast<int>(std::size(list))));
    }
    Vec2 AnyPoint();

    DrivenGame& game;
    SeededRandom random;
};

}  // namespace Velmora
