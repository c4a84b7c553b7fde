/*
 * Plays small controllers on a figure made for the purpose and checks values, states and events
 * after a counted number of frames. A frame lasts a sixtieth of a second, so 30 frames are half a
 * second and frame counts can be turned into clip times. Content text defines the figure and its
 * controller, a stage spawns it, and a test then sets parameters, runs frames and reads the figure
 * back. A puppet component provides fields for tracks to drive and keeps the events it receives.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Describe lists the fields by name, which is how a track such as "Puppet.glow" finds them. An
// event is stored as its name and text joined, so "b" with "!" is heard as "b!".
struct Puppet : Behaviour, AnimationEventReceiver {
    float glow = 0.25f;
    Color tint;
    std::vector<std::string> heard;
    bool endsItself = false;

    void Describe(Fields& fields) override { fields("glow", glow)("tint", tint); }
    void OnAnimationEvent(const std::string& name, const std::string& text) override {
        heard.push_back(name + text);
        if (endsItself) DestroyImmediate(GetSceneObject());
    }
};

std::string FigureWith(const std::string& controller) {
    return R"({"Figure": {"Puppet": {}, "Animator": {"controller": )" + controller + R"(},
        "children": {"Body": {"position": [1, 2, 3], "scale": 2, "children": {"Arm": {"Puppet": {}}}}}}})";
}

// The engine is the base class, so it is ready before the members are built. They are built in the
// order written, and figure must come first because the others are looked up in it.
struct Stage : TestEngine {
    explicit Stage(const std::string& controller)
        : TestEngine(FigureWith(controller), [](TypeRegistry& types) { types.Add<Puppet>(); }) {}
    std::string State(int layer = 0) const { return std::string(animator->CurrentState(layer).name); }

    Ref<SceneObject> figure = Spawn("Figure");
    Ref<SceneObject> body = figure->Find("Body");
    Ref<Animator> animator = figure->Get<Animator>();
    Ref<Puppet> puppet = figure->Get<Puppet>();
};

TEST(Animator, DrivesEachKindOfTrackAndGivesItBack) {
    // A plus sign builds on the figure's own value: positions add and scales multiply. The last
    // track names an object that does not exist and must do no harm.
    Stage stage(R"({"states": {"idle": {}, "wave": {"tracks": {
        "+Body.position.y": ["linear", [0, 0], [1, 4]], "+Body.scale": 1.5, "Body/Arm.rotation": [[0, 0], [1, [0, 90, 0]]],
        "Arm.active": [[0, false], [0.6, true]], "Puppet.glow": [[0, 1], [1, 2, "step"]],
        "Arm.Puppet.tint": [[0, "#000000"], [1, "#FF0000"]], "Missing.scale": 0}}}})");
    const Ref<SceneObject> arm = stage.body->Find("Arm");
    stage.animator->Play("wave");
    stage.RunFrames(30);
    // Half way through, y is 2 + 2 = 4 and the scale is 2 * 1.5 = 3. The arm becomes active at 0.6
    // seconds, and the stepped glow holds 1 until its next key.
    EXPECT_LT(Distance(stage.body->LocalPosition(), {1, 4, 3}), 0.001f);
    EXPECT_EQ(stage.body->LocalScale(), Vec3{3});
    EXPECT_NEAR(arm->LocalEulerAngles().y, 45, 0.01f);
    EXPECT_FALSE(arm->IsActiveSelf());
    EXPECT_EQ(stage.puppet->glow, 1);
    EXPECT_NEAR(arm->Get<Puppet>()->tint.r, 0.5f, 0.001f);

    // This state drives nothing, so what the last one drove returns to its starting value.
    stage.animator->Play("idle");
    stage.RunFrames();
    EXPECT_EQ(stage.body->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(arm->IsActiveSelf());
    EXPECT_EQ(stage.puppet->glow, 0.25f);

    // A value set from outside must survive a fresh start of a state that does not drive it.
    stage.puppet->glow = 7;
    stage.animator->Play("idle", 0, 0);
    stage.RunFrames();
    EXPECT_EQ(stage.puppet->glow, 7) << "what no state drives is left to others";
}

TEST(Animator, EventsFireOnceAPassAtAnyPace) {
    // The slowest pace needs many frames for a pass, while the fastest makes more than three
    // passes in one frame.
    for (float pace : {0.5f, 1.0f, 7.3f, 100.0f}) {
        Stage stage(R"({"states": {"mine": {"loop": true, "speedParameter": "Pace",
            "events": [[0, "a"], [0.25, "b", "!"], [0.5, "c"]]}}})");
        stage.animator->SetFloat("Pace", pace);
        stage.RunFrames(131);

        const float passes = stage.animator->CurrentState().normalizedTime;
        EXPECT_NEAR(passes, 131 * pace / 30, 0.001f);
        // The last event at 0.5 seconds gives the clip its length, so a pass takes 30 frames at
        // pace 1. There 131 frames make 4.37 passes: "a" at the start is heard 5 times, "b" in the
        // middle 4 times and "c" at the end 4 times.
        EXPECT_EQ(std::ranges::count(stage.puppet->heard, "a"), FloorToInt(passes) + 1) << pace;
        EXPECT_EQ(std::ranges::count(stage.puppet->heard, "b!"), FloorToInt(passes + 0.5f)) << pace;
        EXPECT_EQ(std::ranges::count(stage.puppet->heard, "c"), FloorToInt(passes)) << pace;
    }
}

TEST(Animator, AReceiverMayEndItsObject) {
    // Both events are due at once, so the object is gone while the second is still waiting.
    Stage stage(R"({"states": {"burst": {"events": [[0, "a"], [0, "b"]]}}})");
    stage.puppet->endsItself = true;
    stage.RunFrames(2);
    EXPECT_FALSE(stage.figure);
}

TEST(Animator, AFinishedClipHoldsItsEndWhileItsTimeGrows) {
    Stage stage(R"({"states": {"rise": {"tracks": {"Puppet.glow": [[0, 0], [0.5, 1]]}, "events": [[0.5, "end"]]}}})");
    stage.RunFrames(120);
    EXPECT_EQ(stage.puppet->glow, 1);
    // 120 frames are 2 seconds, which is four times the clip's half second. The count goes on
    // although the pose stands still.
    EXPECT_NEAR(stage.animator->CurrentState().normalizedTime, 4, 0.001f);

    // Without a start time, playing the current state does not restart it: its time goes on to 5
    // and "end" is not sent again. Setting an unknown parameter is harmless.
    stage.animator->Play("rise");
    stage.animator->SetBool("unknown", true);
    stage.RunFrames(30);
    EXPECT_NEAR(stage.animator->CurrentState().normalizedTime, 5, 0.05f);
    EXPECT_THAT(stage.puppet->heard, ElementsAre("end"));

    // An explicit time of 0 does restart it. One frame more than the clip's 30 takes it past the
    // end.
    stage.animator->Play("rise", Animator::anyLayer, 0);
    stage.RunFrames(31);
    EXPECT_THAT(stage.puppet->heard, ElementsAre("end", "end"));
}

// One that poses only in sight keeps its figure still behind the camera while the clip plays on and sends its events;
// the clip having ended there, its end shows as soon as the camera turns to it.
TEST(Animator, PosesOnlyInSightWhenAskedButPlaysOnUnseen) {
    Stage stage(R"({"states": {"rise": {"tracks": {"Puppet.glow": [[0, 0], [0.5, 1]]}, "events": [[0.5, "end"]]}}})");
    const Ref<SceneObject> eye = SceneObject::Create("Eye");
    eye->SetPosition({0, 0, -10});
    // Half a turn makes the camera look away from the figure at the origin.
    eye->SetRotation(Euler({0, 180, 0}));
    eye->Add<Camera>();
    stage.animator->posesOutOfSight = false;
    stage.RunFrames(60);
    EXPECT_EQ(stage.puppet->glow, 0.25f);
    EXPECT_THAT(stage.puppet->heard, ElementsAre("end"));

    eye->SetRotation(noRotation);
    stage.RunFrames();
    EXPECT_EQ(stage.puppet->glow, 1);
}

TEST(Animator, FollowsConditionsExitTimesAndTriggers) {
    // A comma joins conditions that must all hold, and a bar separates alternatives. "exit" waits
    // for the end of the clip, and the entries under "any" apply from whichever state is current.
    Stage stage(R"({"any": {"hit": "tri_hit", "dead": "health < 0"}, "parameters": {"health": 3}, "states": {
        "hidden": {"to": {"shown": "boo_show, mode == 2 | forced"}}, "shown": {"to": {"hidden": "!boo_show"}},
        "hit": {"length": 0.5, "to": {"shown": "exit"}}, "dead": {"length": 1}}})");
    stage.figure->SetActive(false);
    // Set while the figure is inactive. The value must outlast the activation, as mode alone then
    // completes the condition.
    stage.animator->SetBool("boo_show", true);
    stage.figure->SetActive(true);
    stage.RunFrames(5);
    EXPECT_EQ(stage.State(), "hidden");
    stage.animator->SetInteger("mode", 2);
    stage.RunFrames();
    EXPECT_EQ(stage.State(), "shown");

    stage.animator->SetTrigger("tri_hit");
    // The state lasts 30 frames, so it is still current after 29 and has been left after 32.
    stage.RunFrames(29);
    EXPECT_EQ(stage.State(), "hit");
    stage.RunFrames(3);
    EXPECT_EQ(stage.State(), "shown");

    // The condition stays true for the whole time. If it entered the state anew in each frame, the
    // time would not get to 0.5.
    stage.animator->SetFloat("health", -1);
    stage.RunFrames(30);
    EXPECT_NEAR(stage.animator->CurrentState().normalizedTime, 0.5f, 0.001f) << "a lasting condition enters once";

    // Switching the object off and on returns it to the first state listed.
    stage.figure->SetActive(false);
    stage.figure->SetActive(true);
    EXPECT_EQ(stage.State(), "hidden");
}

TEST(Animator, BlendsLayersAndCrossFades) {
    Stage stage(R"({"states": {
            "move": {"blendParameter": "Speed", "blend": [[0, {"tracks": {"Puppet.glow": 2}}], [1, {"tracks": {"Puppet.glow": 4}}]]},
            "jump": {"tracks": {"Body.scale": 4}}},
        "layers": [{"states": {"none": {}, "flash": {"tracks": {"Puppet.glow": 9}}}}]})");
    stage.animator->SetFloat("Speed", 0.25f);
    stage.RunFrames();
    // A quarter of the way from 2 to 4.
    EXPECT_FLOAT_EQ(stage.puppet->glow, 2.5f);

    stage.animator->CrossFade("jump", 1);
    stage.RunFrames(30);
    // The new state does not drive glow, so the fade heads for the figure's own 0.25, while the
    // scale goes from 2 to 4. Both are half way after 30 of 60 frames.
    EXPECT_NEAR(stage.puppet->glow, (2.5f + 0.25f) / 2, 0.001f);
    EXPECT_NEAR(stage.body->LocalScale().x, 3, 0.001f);

    // No layer is named, and the state is found on the second one. The first layer stays in "jump"
    // and ends its fade, but the upper layer's glow wins.
    stage.animator->Play("flash");
    stage.RunFrames(40);
    EXPECT_EQ(stage.State(), "jump");
    EXPECT_EQ(stage.puppet->glow, 9);
    EXPECT_EQ(stage.body->LocalScale().x, 4);
}

// A layer keeps its mix of motions from frame to frame, so each change of a parameter that the mix reads must show.
TEST(Animator, FollowsItsBlendAndSpeedParametersAsTheyChange) {
    Stage stage(R"({"states": {"move": {"blendParameter": "Speed", "speedParameter": "Pace", "blend": [
        [0, {"length": 3, "tracks": {"Puppet.glow": 2}}], [1, {"length": 3, "tracks": {"Puppet.glow": 4}}]]}}})");
    // The values go up and down and include both ends of the blend.
    for (float speed : {0.25f, 0.75f, 0.0f, 1.0f}) {
        stage.animator->SetFloat("Speed", speed);
        stage.RunFrames();
        EXPECT_FLOAT_EQ(stage.puppet->glow, 2 + 2 * speed) << speed;
    }

    const float before = stage.animator->CurrentState().normalizedTime;
    stage.animator->SetFloat("Pace", 3);
    stage.RunFrames(60);
    // Both clips last 3 seconds, so 60 frames at pace 3 make one full pass.
    EXPECT_NEAR(stage.animator->CurrentState().normalizedTime - before, 1, 0.001f);
}

TEST(Animator, OnlyUnscaledAnimatorsRunWhileTimeStandsStill) {
    for (bool isUnscaled : {false, true}) {
        Stage stage(R"({"states": {"rise": {"tracks": {"Puppet.glow": [[0, 0], [0.1, 1]]}}}})");
        stage.animator->useUnscaledTime = isUnscaled;
        Time::SetScale(0);
        // 10 frames are a sixth of a second, longer than the rise of 0.1, so an animator that
        // ignores the time scale reaches the end.
        stage.RunFrames(10);
        EXPECT_EQ(stage.puppet->glow, isUnscaled ? 1 : 0);
    }
}

TEST(AnimatorController, ReportsMistakes) {
    // Each case pairs a state's JSON with a part of the message it must cause. The state is named
    // "only", so a transition to "only" has a valid target and the mistake lies in its condition.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"to": {"nowhere": "exit"}})", "nowhere"},
        {R"({"to": {"only": "a = 1"}})", "no condition"},
        {R"({"to": {"only": "fade 0.1"}})", "needs a condition"},
        {R"({"tracks": {"size": 1}})", "track \"size\""},
        {R"({"tracks": {"scale": [[0, 0], [1, 1, "wobble"]]}})", "wobble"},
        {R"({"tracks": {"scale": [[1, 0], [0, 1]]}})", "time order"},
        {R"({"length": 1, "events": [[2, "late"]]})", "late"},
    };
    TypeRegistry types;
    RegisterEngineTypes(types);
    for (const auto& [state, complaint] : cases) {
        const std::string text =
            R"({"C": {"type": "AnimatorController", "states": {"only": )" + std::string(state) + "}}}";
        // Exactly one error is expected for each mistake, so a follow-up error would fail the test
        // too.
        EXPECT_THAT(Content(types).Load({{"c.json", text}}), ElementsAre(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Velmora
