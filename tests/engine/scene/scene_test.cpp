/*
 * Runs small scenes built from templates and checks what their objects do when they are activated,
 * cloned, destroyed, reparented or searched. Narrators append their hooks to one shared string,
 * and a test takes that text out after a step, so an expectation sees just the calls made since
 * the last take, in order. Some work waits for a frame, so where RunFrames stands between two
 * expectations is part of what is tested.
 */
#include <gmock/gmock.h>

#include <functional>

#include "base/fields.h"
#include "engine/scene/found_below.h"
#include "engine/time.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

// The narrators are made from templates and hold no pointer to the test, so the two meet in this
// global.
std::string story;

struct Narrator : Behaviour {
    Ref<SceneObject> partner;
    bool throws = false;
    // Left out of Describe, so a clone starts again from 0.
    int runTimeState = 0;

    void Describe(Fields& fields) override { fields("partner", partner)("throws", throws); }
    void Tell(std::string_view event) { story += Self().name + ":" + std::string(event) + " "; }
    void OnCreated() override { Tell("created"); }
    void OnEnabled() override { Tell("enabled"); }
    void OnStart() override { Tell("start"); }
    void OnDisabled() override { Tell("disabled"); }
    void OnDestroyed() override { Tell("destroyed"); }
    void Update() override {
        // Thrown before the count goes up, so a narrator that throws counts no frame.
        if (throws) throw std::runtime_error("tripped");
        ++runTimeState;
    }

    // Ends its own object in the middle of a step. The code up to the next co_await still runs, so
    // "rest" is told, while "never" would show that the routine outlived its object. After the
    // destruction it touches only the global story, and no member of this narrator.
    Routine WaitAndEndIE(bool destroys) {
        story += "first ";
        co_await WaitSeconds(0);
        story += "second ";
        destroys ? DestroyImmediate(GetSceneObject()) : Self().SetActive(false);
        story += "rest ";
        co_await NextFrame();
        story += "never ";
    }
};

struct PoseListener : Behaviour {
    int heard = 0;
    void OnPoseChanged() override { ++heard; }
};

struct SceneTest : testing::Test {
    // Runs after the engine below is built, so anything told during that is dropped as well.
    void SetUp() override { story.clear(); }
    std::string TakeStory() { return std::exchange(story, {}); }

    // B starts inactive, so spawning A tells nothing of it. A's partner is its own child, while
    // B's is the template Clumsy, outside the tree; the clone test needs both kinds.
    TestEngine test{R"({
        "A": {"Narrator": {"partner": "B"}, "children": {"B": {"active": false, "Narrator": {"partner": "@Clumsy"}}}},
        "Clumsy": {"Narrator": {"throws": true}},
        "Stage": {"children": {"Actor": {"Narrator": {}}}}
    })",
                    [](TypeRegistry& types) { types.Add<Narrator>(); }};
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<SceneObject> a = test.Spawn("A");
    EXPECT_EQ(TakeStory(), "A:created A:enabled ");
    a->Child(0)->SetActive(true);
    a->Child(0)->SetActive(false);
    a->Child(0)->SetActive(true);
    // Only the first activation creates B; the later one just enables it again.
    EXPECT_EQ(TakeStory(), "B:created B:enabled B:disabled B:enabled ");
    Destroy(a);
    // Destroy leaves the object alive until the frame ends, which is why both still get their
    // start below.
    EXPECT_TRUE(a);
    test.RunFrames();
    EXPECT_EQ(TakeStory(), "A:start B:start A:disabled B:disabled A:destroyed B:destroyed ");
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, ACloneRemapsInnerReferencesAndCopiesNoRunTimeState) {
    const Ref<SceneObject> original = test.Spawn("A");
    // Three updates make the original's count differ from the 0 expected of the clone.
    test.RunFrames(3);
    const Ref<Narrator> clone = Instantiate(original->Get<Narrator>());
    EXPECT_EQ(clone->runTimeState, 0);
    EXPECT_TRUE(clone->partner == clone->Self().Child(0));
    // A reference that leads out of the cloned tree is kept as it is, here to the template.
    EXPECT_TRUE(clone->partner->Get<Narrator>()->partner->IsTemplate());
}

TEST_F(SceneTest, ARoutineEndsForGoodWithItsObjectButFinishesItsStep) {
    for (const bool destroys : {false, true}) {
        const Ref<Narrator> narrator = test.Spawn("A")->Get<Narrator>();
        test.RunFrames();
        TakeStory();
        narrator->StartRoutine(narrator->WaitAndEndIE(destroys));
        EXPECT_EQ(TakeStory(), "first ");
        test.RunFrames();
        // The gap in the pattern takes the hooks told while the object is switched off or
        // destroyed.
        EXPECT_THAT(TakeStory(), testing::MatchesRegex("second .*rest "));
        // Switching the object on again must not wake the routine. In the second pass the narrator
        // is gone and its reference is false.
        if (narrator) narrator->Self().SetActive(true);
        test.RunFrames(2);
        EXPECT_THAT(TakeStory(), testing::Not(testing::HasSubstr("never")));
    }
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    test.Spawn("Clumsy");
    const Ref<Narrator> steady = test.Spawn("A")->Get<Narrator>();
    test.RunFrames(2);
    // One error for each of the two frames, so a behaviour that has thrown is still updated in the
    // next.
    EXPECT_THAT(test.log.TakeErrors(), testing::ElementsAre("tripped", "tripped"));
    EXPECT_EQ(steady->runTimeState, 2);
}

TEST_F(SceneTest, AReloadEndsAllButPersistentObjectsEvenAtTimeScaleZero) {
    Time::SetScale(0);
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    MakePersistent(kept);
    Scenes::Load("Stage");
    const Ref<SceneObject> oldActor = Scenes::FindObject("Actor");
    const auto loading = Scenes::LoadAsync("Stage");
    // The asynchronous load leaves the old scene in place until a frame runs.
    EXPECT_TRUE(oldActor);
    test.RunFrames();
    EXPECT_TRUE(loading.IsDone() && kept && !oldActor && Scenes::FindObject("Actor"));
}

TEST_F(SceneTest, ReparentingKeepsTheAskedPoseAndScaleZeroGivesNoNan) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetPosition({1, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    const Ref<SceneObject> child = SceneObject::Create("Child");
    child->SetPosition({0, 0, 1});
    child->SetParent(parent, KeepPose::Local);
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // the parent's (1, 0, 0).
    EXPECT_LT(Distance(child->Position(), {3, 0, 0}), 1e-5f);
    child->SetParent({});
    EXPECT_LT(Distance(child->LocalPosition(), {3, 0, 0}) + Distance(child->LocalScale(), Vec3(2)), 1e-5f);
    parent->SetLocalScale(Vec3(0));
    child->SetParent(parent);
    // With a scale of zero any finite local position lands on the parent. A NaN would fail here,
    // as it equals nothing.
    EXPECT_EQ(child->Position(), parent->Position());
}

// The count is kept through every way a child comes, goes or changes its activity, as walks stop by it.
TEST_F(SceneTest, TheCountOfActiveChildrenFollowsEveryChange) {
    const Ref<SceneObject> a = test.Spawn("A");
    const Ref<SceneObject> b = a->Child(0);
    EXPECT_EQ(a->ActiveChildCount(), 0);
    b->SetActive(true);
    // Asking for the state that B already has must not count it twice.
    b->SetActive(true);
    EXPECT_EQ(a->ActiveChildCount(), 1);

    const Ref<SceneObject> other = SceneObject::Create("Other");
    b->SetParent(other);
    // Created active and then switched off, so only B is left to count.
    SceneObject::Create("Made", other)->SetActive(false);
    EXPECT_EQ(a->ActiveChildCount(), 0);
    EXPECT_EQ(other->ActiveChildCount(), 1);
    // A copy with an inactive child counts as its original does.
    EXPECT_EQ(Instantiate(other)->ActiveChildCount(), 1);

    DestroyImmediate(b);
    EXPECT_EQ(other->ActiveChildCount(), 0);
    // An inactive child arrives without raising the count, and is then a's only child, as B has
    // gone.
    other->Child(0)->SetParent(a);
    EXPECT_EQ(a->ActiveChildCount(), 0);
    a->Child(0)->SetActive(true);
    EXPECT_EQ(a->ActiveChildCount(), 1);
}

TEST_F(SceneTest, WhatASearchBelowAnObjectFindsIsSearchedAgainOnlyOnceTheTreeBelowChanged) {
    const Ref<SceneObject> stage = test.Spawn("Stage");
    const Ref<SceneObject> actor = stage->Child(0);
    FoundBelow<Narrator> narrators;
    // Skips references whose narrator has been destroyed, since the list may still hold them.
    const auto names = [&] {
        std::vector<std::string> found;
        for (const Ref<Narrator>& narrator : narrators.Of(*stage))
            if (narrator) found.push_back(narrator->Self().name);
        return found;
    };
    // This first search fills the list, so every change below has to outdate one that was already
    // made.
    ASSERT_THAT(names(), testing::ElementsAre("Actor"));

    // Each change deep below, and what the search finds after it.
    const Ref<SceneObject> extra = SceneObject::Create("Extra", actor);
    // The rows build on each other and must keep their order. By the last one Extra has lost its
    // narrator, so the copy of Actor adds a single name.
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> found;
    } changes[] = {
        {"a behaviour added", [&] { extra->Add<Narrator>(); }, {"Actor", "Extra"}},
        {"switched off", [&] { extra->SetActive(false); }, {"Actor"}},
        {"switched on", [&] { extra->SetActive(true); }, {"Actor", "Extra"}},
        {"moved up", [&] { extra->SetParent(stage); }, {"Actor", "Extra"}},
        {"put first", [&] { extra->SetSiblingIndex(0); }, {"Extra", "Actor"}},
        {"taken away", [&] { extra->SetParent({}); }, {"Actor"}},
        {"brought back", [&] { extra->SetParent(actor); }, {"Actor", "Extra"}},
        {"its behaviour destroyed", [&] { DestroyBehaviour(extra->Get<Narrator>()), test.RunFrames(); }, {"Actor"}},
        {"a copy added", [&] { Instantiate(actor, stage); }, {"Actor", "Actor"}},
    };
    for (const auto& [change, make, found] : changes) {
        make();
        EXPECT_EQ(names(), found) << change;
    }

    // A move changes nothing that a search finds, and the list is not made again.
    const std::vector<Ref<Narrator>>* before = &narrators.Of(*stage);
    const uint64_t serial = stage->TreeSerial();
    actor->SetLocalPosition(Vec3{3, 0, 0});
    EXPECT_EQ(stage->TreeSerial(), serial);
    EXPECT_EQ(&narrators.Of(*stage), before);
    EXPECT_EQ(narrators.Of(*stage).size(), 2u);
}

// A move goes on reaching a listener that came after the object's others stopped listening, and one that was off while
// the pose changed hears of the next change.
TEST_F(SceneTest, APoseChangeReachesEveryListenerBelowWhateverCameFirst) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<SceneObject> child = SceneObject::Create("Child", parent);
    child->Add<Narrator>();
    parent->SetPosition({1, 0, 0});
    // The child has only a narrator so far, which does not override OnPoseChanged. Moving it now
    // comes before the first real listener is added.
    child->Position();
    const Ref<PoseListener> late = child->Add<PoseListener>();
    const Ref<PoseListener> off = child->Add<PoseListener>();
    off->SetEnabled(false);
    parent->SetPosition({2, 0, 0});
    child->Position();
    EXPECT_EQ(late->heard, 1);
    EXPECT_EQ(off->heard, 0);
    off->SetEnabled(true);
    parent->SetPosition({3, 0, 0});
    EXPECT_EQ(late->heard, 2);
    // One and not two: the change missed while it was off is not made up for later.
    EXPECT_EQ(off->heard, 1);
}

}  // namespace
}  // namespace Velmora
