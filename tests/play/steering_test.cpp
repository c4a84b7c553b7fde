/*
 * Drives the game by touches at screen positions and reads back where the player, the joystick and
 * the camera end up. The steering tests hold a finger down through Drag and let frames pass before
 * they measure. The camera tests queue visits through the hub's events, then check that play stays
 * halted until the camera is home. Touches count y from the top of the screen, while projected
 * points and widget positions count it from the bottom, so the two are converted by 960 - y.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "model/components/hud_components.h"
#include "model/components/player_input_component.h"
#include "model/components/virtual_pad_ui.h"
#include "model/definitions/floor_group.h"
#include "model/save/floor_save_data.h"
#include "support/playtest.h"
#include "systems/framework/tween_system.h"
#include "systems/world/camera_system.h"

namespace Velmora {
namespace {

const PlaytestSetup field{
    .floor = {". . . . . . . . .", ". . . . . . . . .", ". . . . P . . . .", ". . . . . . . . ."}};
// Seen from the bottom of the 960 pixel screen this is y = 260, the height at which the knob is
// expected below.
const Vec2 thumb{270, 700};

// Leaves the finger down, so the player keeps running until the caller lifts or cancels the touch.
void Drag(Playtest& game, Vec2 by) {
    game.Down(thumb);
    game.Move(thumb + by);
}

Vec3 CameraOffset(const Playtest& game) { return Camera::Main()->Self().Position() - game.PlayerPosition(); }

// The three drags are 200, 3 and 50 pixels long and must all give full speed. Down the screen is
// backwards in the world: {-30, 40} divided by its length of 50 gives {-0.6, 0, -0.8}.
TEST(Steering, OnlyTheDirectionOfADragCountsAndTheCameraKeepsPace) {
    Playtest game{field};
    const MoveComponent& mover = *game.First<PlayerInputCompoennt>().owner->GetComponent<MoveComponent>();
    const Vec3 offset = game.First<CameraFollowerComponent>().offset;
    for (auto [drag, way] :
         {std::pair{Vec2{200, 0}, Axis::right}, {{0, -3}, Axis::forward}, {{-30, 40}, {-0.6f, 0, -0.8f}}}) {
        Drag(game, drag);
        // Lets him turn and reach full speed before single frames are measured.
        game.Wait(0.4f);
        // Physics steps at another rate than the picture, which must not show as a stutter.
        for (int frame = 0; frame < 12; ++frame) {
            const Vec3 before = game.PlayerPosition();
            game.RunFrames();
            // One frame lasts a sixtieth of a second, so each must carry him a sixtieth of his
            // speed, with no frame short or doubled.
            EXPECT_LT(Distance(game.PlayerPosition() - before, way * mover.initialMoveSpeed / 60.0f), 0.002f);
            EXPECT_LT(Distance(CameraOffset(game), offset), 0.001f);
        }
        EXPECT_LT(Angle(mover.owner->transform->Forward(), way), 0.1f);
        game.Up();
        // Read with no frame in between: lifting the finger itself has to zero the speed.
        EXPECT_EQ(mover.currentMoveSpeed, 0);
    }
}

// A mouse or a finger held for a quarter of a second must not carry him across a pad, which is two units wide.
TEST(Steering, ANudgeMovesHimAShortWaySoThatHeComesToRestOnThePadWithAMinerInTow) {
    Playtest game{". . . . . . . . . . .", ". . . . . T . . . . .", ". . . . . . . . . . .", ". . . . . P . . . . ."};
    game.SavedFloor().minerCount = 1;
    // The saved count is set first and the scene loaded again, so that the miner is there from the
    // start.
    game.ReloadScene();
    const Ref<CurrencyDefinition> coin = game.Hub().getCurrentFloorGroup()->coinCurrency;
    game.Hub().onSetCurrency(coin, 100'000);
    const Vec3 pad = Playtest::Cell(5, 2);
    // The pad reaches one unit either side of its centre, so he starts 1.4 units short of its
    // edge.
    game.Walk(pad - Vec3{2.4f, 0, 0});
    game.Wait(1);
    ASSERT_EQ(game.SavedFloor().minerCount, 1);

    // Stops nudging once he is within 0.6 of the centre, so that a further nudge does not push him
    // over the far side.
    for (int nudge = 0; nudge < 3 && game.PlayerPosition().x < pad.x - 0.6f; ++nudge) {
        const Vec3 before = game.PlayerPosition();
        Drag(game, {10, 0});
        game.Wait(0.25f);
        game.Up();
        game.Wait(0.3f);
        EXPECT_LT(Distance(game.PlayerPosition(), before), 1) << "half the pad's width at most";
    }
    const Vec3 rest = game.PlayerPosition();
    EXPECT_LT(Distance(rest, pad), 1);
    game.Wait(3);
    EXPECT_EQ(game.SavedFloor().minerCount, 2) << "he stood on the pad, where the miner who follows him waits too";
    // Compared exactly: once the finger is up he must not drift at all, not even with the miner
    // standing close by.
    EXPECT_EQ(game.PlayerPosition(), rest);
}

TEST(Steering, TheJoystickStaysInReachAndACancelledTouchStopsThePlayer) {
    Playtest game{field};
    const auto pad = game.First<SwipeToMoveUIComponent>().owner->transform->Parent()->GetInChildren<VirtualPadUI>();
    Drag(game, {200, 0});
    ASSERT_TRUE(pad->virtualPadRoot->IsActiveSelf());
    // The finger is 200 pixels to the right, yet the knob stops at half the radius from where the
    // touch began.
    EXPECT_LT(Distance(Vec2(pad->padObject->Self().Position()), Vec2{270 + pad->radius / 2, 260}), 0.1f);

    game.Wait(0.3f);
    game.Cancel();
    // A few frames for the cancel to take effect before the resting place is noted.
    game.RunFrames(3);
    const Vec3 stopped = game.PlayerPosition();
    game.Wait(0.5f);
    EXPECT_EQ(game.PlayerPosition(), stopped);
    EXPECT_FALSE(pad->virtualPadRoot->IsActiveSelf());
}

// The camera keeps him where he stood, so a drag that starts on him keeps the joystick over him throughout.
TEST(Steering, TheJoystickAllButGoesWhileItLiesOverThePlayer) {
    Playtest game{field};
    const auto pad = game.First<SwipeToMoveUIComponent>().owner->transform->Parent()->GetInChildren<VirtualPadUI>();
    const CanvasGroup& look = *pad->virtualPadRoot->Get<CanvasGroup>();
    const Vec3 player = Camera::Main()->WorldToScreenPoint(game.PlayerPosition());
    // Turns the projected point into a touch position, which counts from the top.
    const Vec2 onHim{player.x, 960 - player.y};
    // Faint over him, as authored elsewhere.
    for (const auto& [start, alpha] : {std::pair{onHim, 0.2f}, {thumb, 0.45f}}) {
        game.Down(start);
        // Checked straight after the touch, before a frame has run, so the joystick may not flash
        // up at the wrong strength first.
        EXPECT_NEAR(look.alpha, alpha, 0.02f) << "as it shows";
        game.Move(start + Vec2{60, -80});
        game.Wait(0.5f);
        EXPECT_NEAR(look.alpha, alpha, 0.02f) << "while he runs";
        // The joystick's own rules hold: it stands where the finger went down, and the knob follows the finger.
        EXPECT_EQ(Vec2(pad->virtualPadRoot->Position()), (Vec2{start.x, 960 - start.y}));
        // Guards the line above: the base stays put only because the knob alone moves.
        EXPECT_NE(pad->padObject->Self().Position(), pad->virtualPadRoot->Position());
        game.Up();
    }
}

// Walking counts as the first drag. The restart then shows that the hint's dismissal outlasts the
// scene, not just that its canvas is gone.
TEST(Steering, TheHintLeavesForGoodAtTheFirstDrag) {
    Playtest game{field};
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Drag to move"));
    game.Walk(Playtest::Cell(5, 2));
    game.Wait(2.1f);
    EXPECT_FALSE(game.First<SwipeToMoveUIComponent>().canvas);
    game.Restart();
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shows("Drag to move"));
}

// Time grows far slower than distance: from 5 to 22.5 units the way is 4.5 times as long, but the
// move takes 0.6 seconds in place of 0.35.
TEST(CameraFocus, TakesLongerForFartherTargets) {
    Playtest game{"P"};
    const Ref<SceneObject> target = SceneObject::Create("Target");
    for (auto [distance, seconds] : {std::pair{5.0f, 0.35f}, {22.5f, 0.6f}, {100.0f, 0.85f}}) {
        target->SetPosition(game.PlayerPosition() + Axis::right * distance);
        EXPECT_NEAR(CameraSystem::GetFocusMoveDuration(CameraOffset(game), target), seconds, 1e-4f);
    }
}

// Both orders are tried. With the menu open first, the visit is still unfinished after four
// seconds and ends only after OK. With the visit first, it ends under the menu, and play must stay
// halted until OK even so.
TEST(CameraFocus, NeverResumesPlayUnderAMenu) {
    for (const bool isMenuFirst : {true, false}) {
        Playtest game{"P ."};
        bool isFinished = false;
        if (isMenuFirst) game.Press("Settings");
        game.Hub().onFocusCamera(&game.First<CameraFollowerComponent>(), SceneObject::Create("Target"),
                                 TweenSystem::WaitTime(0.5f), [&] { isFinished = true; });
        if (!isMenuFirst) game.Press("Settings");
        game.Wait(4);
        EXPECT_FALSE(game.Stat().playable);
        EXPECT_NE(isFinished, isMenuFirst) << "a focus waits for an open menu";

        game.Press("OK");
        EXPECT_TRUE(game.RunUntil([&] { return isFinished && game.Stat().playable; }));
    }
}

// A menu that opens and closes while the camera is away hands play back: the visit keeps it until the camera is
// home, or the player walks off a screen that shows something else.
TEST(CameraFocus, KeepsThePlayerStillUntilTheCameraIsBackThoughAMenuClosesOnTheWay) {
    Playtest game{field};
    const Ref<CameraFollowerComponent> follower = &game.First<CameraFollowerComponent>();
    const Ref<SceneObject> target = SceneObject::Create("Target");
    target->SetPosition(Playtest::Cell(30, 0));
    bool isFinished = false;
    game.Hub().onFocusCamera(follower, target, TweenSystem::WaitTime(3), [&] { isFinished = true; });
    const Vec3 lookout = target->Position() + follower->offset;
    // Exact equality holds only once the camera has arrived, so the menu opens and closes during
    // the three seconds it waits there.
    ASSERT_TRUE(game.RunUntil([&] { return Camera::Main()->Self().Position() == lookout; }));

    game.Press("Settings");
    game.Press("OK");
    const Vec3 start = game.PlayerPosition();
    Drag(game, {60, 0});
    // The condition doubles as a check on each frame: until the visit reports its end, play has to
    // stay halted.
    ASSERT_TRUE(game.RunUntil([&] {
        if (isFinished) return true;
        EXPECT_FALSE(game.Stat().playable);
        return false;
    }));
    EXPECT_LT(Distance(game.PlayerPosition(), start), 0.1f);
    EXPECT_TRUE(game.Stat().playable);
    // The drag that was held all along steers him again.
    game.Move(thumb + Vec2{80, 0});
    game.Wait(0.5f);
    EXPECT_GT(game.PlayerPosition().x, start.x + 1);
}

// The targets stand at columns 20, -10 and -40, all queued before the first frame runs. The drag
// is held through every visit, so he sets off only when the last one is over.
TEST(CameraFocus, VisitsEachTargetInTurnWhileThePlayerWaitsAndSurvivesALostOne) {
    Playtest game{field};
    const Ref<CameraFollowerComponent> follower = &game.First<CameraFollowerComponent>();
    std::vector<int> finished;
    std::vector<Ref<SceneObject>> targets;
    for (int index : {0, 1, 2}) {
        targets.push_back(SceneObject::Create("Target"));
        targets.back()->SetPosition(Playtest::Cell(20 - 30 * index, 0));
        game.Hub().onFocusCamera(follower, targets.back(), TweenSystem::WaitTime(0.5f),
                                 [&, index] { finished.push_back(index); });
    }
    // Destroyed while its visit is still queued. Its callback must run all the same, in its turn,
    // or whatever waits for it would hang.
    DestroyImmediate(targets[2]);
    const Vec3 start = game.PlayerPosition();
    Drag(game, {60, 0});
    for (int index : {0, 1}) {
        const Vec3 lookout = targets[index]->Position() + follower->offset;
        ASSERT_TRUE(game.RunUntil([&] { return Camera::Main()->Self().Position() == lookout; }));
        EXPECT_TRUE(game.Hub().onIsAngleOfView(targets[index]->Position()));
        // His own place is out of view at each lookout, which is why he must not move meanwhile.
        EXPECT_FALSE(game.Hub().onIsAngleOfView(start));
        EXPECT_LT(Distance(game.PlayerPosition(), start), 0.1f);
    }
    ASSERT_TRUE(game.RunUntil([&] { return finished.size() == 3; }));
    EXPECT_EQ(finished, (std::vector{0, 1, 2}));
    game.Wait(0.5f);
    EXPECT_GT(game.PlayerPosition().x, start.x + 1);
    EXPECT_LT(Distance(CameraOffset(game), follower->offset), 0.001f);
}

TEST(CameraShake, MovesThePictureAndHandsItBack) {
    Playtest game{"P"};
    const Vec3 rest = CameraOffset(game);
    game.Hub().onStartShakeCamera(1);
    game.Wait(0.3f);
    EXPECT_GT(Distance(CameraOffset(game), rest), 1);
    game.Wait(0.8f);
    // Exact, so that repeated shakes cannot add up to a camera that has crept away.
    EXPECT_EQ(CameraOffset(game), rest);
}

}  // namespace
}  // namespace Velmora
