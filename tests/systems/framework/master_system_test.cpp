/*
 * Checks the frame loop that carries the game systems, and the tweens, pools and life times that
 * run on it. Most tests let small systems or callbacks append to a string, so that a single
 * comparison proves both what ran and in which order. The pool tests instead follow copies of one
 * template from spawn to removal and back. Systems are added to the rig before `Start`, which
 * hands them to the master system.
 */
#include <gtest/gtest.h>

#include "model/components/life_time_component.h"
#include "support/system_rig.h"
#include "systems/framework/life_time_system.h"
#include "systems/framework/pool_system.h"
#include "systems/framework/system_and_managers.h"
#include "systems/framework/tween_system.h"

namespace Velmora {
namespace {

struct Ticking : AGameSystem, IUpdateSystem {
    Ticking(std::string* trace, std::string name) : trace(*trace), name(std::move(name)) {}
    void SetupGameStat() override { trace += name + ":stat "; }
    void SetupEvents() override { trace += name + ":events "; }
    void OnUpdate(float) override { trace += name + " "; }

    std::string& trace;
    std::string name;
};

// Counts down to decide how often each phase runs. The finish question comes before each pass:
// from 2 it answers no, no, yes, which gives two `pre`, and from 1 it gives one `post`. Both
// phases share `left`, which works because each start sets it anew.
struct Phased : Ticking, IPreUpdateSystem, IPostUpdateSystem {
    using Ticking::Ticking;
    void StartPreUpdate() override { left = 2; }
    void OnPreUpdate(float) override { trace += "pre "; }
    bool IsFinishedPreUpdate() override { return left-- == 0; }
    void StarPostUpdate() override { left = 1; }
    void OnPostUpdate(float) override { trace += "post "; }
    bool IsFinishedPostUpdate() override { return left-- == 0; }

    int left = 0;
};

TEST(MasterSystem, SetsUpSystemBySystemAndRunsThePhasesInOrder) {
    std::string trace;
    SystemRig rig;
    const auto first = rig.systems.Add<Ticking>(&trace, "a");
    rig.systems.Add<Phased>(&trace, "b");
    MasterSystem& master = rig.Start();
    // Taking the trace out with `exchange` empties it, so each check sees only what happened since
    // the one before.
    EXPECT_EQ(std::exchange(trace, ""), "a:stat a:events b:stat b:events ");
    master.OnUpdate(1);
    EXPECT_EQ(std::exchange(trace, ""), "pre pre a b post ");
    master.RemoveSystem(first);
    master.AddSystem(std::make_unique<Ticking>(&trace, "c"));
    master.OnUpdate(1);
    // The added system ticks after `b`, at the end of the list and not in the place that `a` left.
    // No `c:stat` or `c:events` shows up, so adding to a running master makes neither set-up call
    // by then.
    EXPECT_EQ(trace, "pre pre b c post ");
}

TEST(MasterSystem, SubManagersSubscribeForwardsAndTickBackwards) {
    struct Manager : ASystemSubManager, IUpdateSystem {
        Manager(std::string& trace, char name) : trace(trace), name(name) {}
        void SetupEvent() override {
            gameEvent->onGameStart.Add(this, [this] { trace += name; });
        }
        void OnUpdate(float) override { trace += name; }
        std::string& trace;
        char name;
    };
    struct Owner : AGameSystemAndManagers, IUpdateSystem {
        explicit Owner(std::string& trace) {
            SubManagers managers;
            for (char name : {'a', 'b'}) managers.push_back(std::make_unique<Manager>(trace, name));
            SetupSubManagers(std::move(managers));
        }
        void OnUpdate(float deltaTime) override { SubSystemUpdate(deltaTime); }
    };
    std::string trace;
    SystemRig rig;
    rig.systems.Add<Owner>(trace);
    rig.Start().gameEvent.onGameStart();
    rig.RunFrames();
    // The event reaches the managers in the order they were added, `ab`, and the tick goes through
    // them from the last, `ba`.
    EXPECT_EQ(trace, "abba");
}

TEST(TweenSystem, ProgressLagsAStepAndEndsAtOne) {
    // A tween of 1 s in steps of 0.25 s reports 0 first and needs five ticks to reach 1, while one
    // of 0 s reports just 1. The eight frames run below leave spare ticks, which would reveal a
    // report after the end.
    const std::pair<float, std::vector<float>> cases[] = {{1, {0, 0.25f, 0.5f, 0.75f, 1}}, {0, {1}}};
    for (const auto& [seconds, expected] : cases) {
        SystemRig rig;
        rig.systems.Add<TweenSystem>();
        rig.Start();
        std::vector<float> seen;
        rig.Hub().onTweenActivate(nullptr, TweenSystem::Tween(seconds, [&](float at) { seen.push_back(at); }));
        EXPECT_TRUE(seen.empty());
        rig.RunFrames(8, 0.25f);
        EXPECT_EQ(seen, expected);
    }
}

TEST(TweenSystem, StepsTheNewestFirstLeavesAdditionsForTheNextFrameAndOutlivesAFailure) {
    SystemRig rig;
    rig.systems.Add<TweenSystem>();
    GameEvent& hub = rig.Start().gameEvent;
    std::string trace;
    hub.onTweenDelay(0, [&] { trace += 'a'; });
    // An empty routine must neither fail nor disturb the tweens on either side of it.
    hub.onTweenActivate(nullptr, Routine{});
    hub.onTweenDelay(0, [&] {
        trace += 'b';
        hub.onTweenDelay(0, [&] { trace += 'c'; });
    });
    rig.RunFrames();
    EXPECT_EQ(trace, "ba");
    // The failing tween is newer than the one that writes `c`, so it is stepped first and its
    // exception keeps `c` from running in that frame. The next frame runs `c` and does not throw
    // again, so the failed tween is gone.
    hub.onTweenDelay(0, [] { throw std::runtime_error("broken"); });
    EXPECT_THROW(rig.RunFrames(), std::runtime_error);
    rig.RunFrames();
    EXPECT_EQ(trace, "bac");
}

struct Pools : testing::Test {
    Pools() {
        rig.systems.Add<PoolSystem>();
        rig.systems.Add<LifeTimeSystem>();
        rig.Start();
    }
    // Taking a copy from the pool and announcing it are separate steps, and the test has to do
    // both.
    Ref<Entity> Spawn() {
        const Ref<Entity> entity =
            rig.master->gameFunction.onSpawnEntityFromPool(Assets::FindTemplate("Spark")->Get<EntityComponent>());
        rig.Hub().onSpawnedEntity(entity);
        return entity;
    }

    SystemRig rig{R"({"Spark": {"EntityComponent": {"components": {"LifeTimeComponent": {"lifetime": 1}}}}})"};
};

TEST_F(Pools, HandOutRemovedCopiesAsTheyWereAndSkipDestroyedOnes) {
    const Ref<Entity> first = Spawn(), second = Spawn();
    EXPECT_EQ(second->sceneObject->name, "Spark_1");
    second->transform->SetPosition({1, 2, 3});
    rig.Hub().onRemovedEntity(first);
    rig.Hub().onRemovedEntity(second);
    // `first` is destroyed while it lies in the pool, so the next spawn has to pass over it and
    // give `second`. Its position is still the one set above, since the pool resets none.
    DestroyImmediate(first->sceneObject);
    EXPECT_TRUE(Spawn() == second);
    EXPECT_TRUE(second->sceneObject->IsActiveSelf());
    EXPECT_EQ(second->transform->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(Spawn()->sceneObject->name, "Spark_2");
}

TEST_F(Pools, ALifeTimeRunsAfreshFromEachSpawnWhileEnabled) {
    for (int life = 0; life < 2; ++life) {
        const Ref<Entity> spark = Spawn();
        // Three ticks of 0.25 s make 0.75 s, short of the lifetime of 1 s, and the fourth reaches
        // it. The second round would fail if a returned copy kept the time it had spent.
        rig.RunFrames(3, 0.25f);
        EXPECT_TRUE(spark->sceneObject->IsActiveSelf());
        rig.RunFrames(1, 0.25f);
        EXPECT_FALSE(spark->sceneObject->IsActiveSelf());
    }
    const Ref<Entity> lasting = Spawn();
    lasting->GetComponent<LifeTimeComponent>()->enabled = false;
    rig.RunFrames(8, 0.25f);
    EXPECT_TRUE(lasting->sceneObject->IsActiveSelf());
}

}  // namespace
}  // namespace Velmora
