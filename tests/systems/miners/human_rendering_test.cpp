/*
 * Checks that hub events change how a miner looks: joining the chain suspends its rigidbody, a
 * finished stone sets an animator flag, and luggage switches the animator state. The fixture
 * builds a rig with content and two systems, and Add spawns a figure and announces it. A test then
 * raises an event on the hub, runs frames where time matters, and reads the body or the animator
 * back.
 */
#include <gtest/gtest.h>

#include "app/application.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "model/components/buggage_component.h"
#include "model/components/human_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/pic_man_component.h"
#include "support/system_rig.h"
#include "systems/framework/tween_system.h"
#include "systems/miners/human_rendering_system.h"

namespace Velmora {
namespace {

// Figure carries the full set, while Faceless has a body but neither Animator nor HumanComponent,
// so it stands for a miner that cannot be animated. The Human controller is named here but not
// defined, which is why Files loads the application's content too.
constexpr const char* crew = R"({
  "Figure": {"Animator": {"controller": "Human"}, "Rigidbody": {},
    "EntityComponent": {"components": {"HumanComponent": {"animator": "."}, "MoveComponent": {"rigidbody": "."},
                                       "PicManComponent": {}, "BuggageHolderComponent": {}}}},
  "Faceless": {"Rigidbody": {}, "EntityComponent": {"components": {"MoveComponent": {"rigidbody": "."}, "PicManComponent": {}}}},
  "Crate": {"EntityComponent": {"components": {"BuggageComponent": {}, "MoveComponent": {}}}},
  "Rock": {"EntityComponent": {"components": {"NaturalResourceComponent": {}}},
    "children": {"Spot": {"EntityComponent": {"components": {"MinionAssignPointComponent": {}}}}}}
})";

struct HumanRendering : testing::Test {
    static std::vector<ContentFile> Files() {
        std::vector<ContentFile> files = ReadContentFolder(Application::DefaultContentFolder());
        files.push_back({"crew.json", crew});
        return files;
    }

    HumanRendering() {
        rig.systems.Add<TweenSystem>(), rig.systems.Add<HumanRenderingSystem>();
        rig.Start();
    }

    // Raises onSpawnedEntity before handing out the component, so a test holds a figure the
    // systems have already been told about. Record must be a component the named prefab has.
    template <class Record>
    Ref<Record> Add(const char* name) {
        const Ref<Entity> entity = EntityOf(rig.engine.Spawn(name));
        rig.Hub().onSpawnedEntity(entity);
        return entity->GetComponent<Record>();
    }

    static bool IsKinematic(const Ref<PicManComponent>& miner) {
        return miner->owner->GetComponent<MoveComponent>()->rigidbody->isKinematic;
    }
    static Animator& AnimatorOf(const IComponent& record) {
        return *record.owner->GetComponent<HumanComponent>()->animator;
    }

    SystemRig rig{Files()};
};

TEST_F(HumanRendering, GivesEachMinerTakenIntoTheChainItsOwnHalfSecondOutOfPhysics) {
    const auto first = Add<PicManComponent>("Figure"), second = Add<PicManComponent>("Figure");
    const auto faceless = Add<PicManComponent>("Faceless");
    rig.Hub().getPicman({}, first, false);
    rig.Hub().getPicman({}, faceless, false);
    rig.RunFrames(18);
    rig.Hub().getPicman({}, second, false);
    EXPECT_EQ(AnimatorOf(*second).CurrentState().name, "JoyfulJump");
    EXPECT_FALSE(IsKinematic(faceless)) << "a figure without a body to animate is passed over";

    // At 60 frames a second the half second is 30 frames. The first miner stands at 18 + 10 = 28,
    // then 34, then 54, while the second, taken 18 frames later, stands at 10, 16 and 36, so the
    // middle row catches one free and the other still held.
    for (const auto& [frames, firstHeld, secondHeld] :
         {std::tuple{10, true, true}, {6, false, true}, {20, false, false}}) {
        rig.RunFrames(frames);
        EXPECT_EQ(IsKinematic(first), firstHeld) << frames;
        EXPECT_EQ(IsKinematic(second), secondHeld) << frames;
    }
}

TEST_F(HumanRendering, TellsOnlyTheMinersAtAFinishedStoneAndFeedsEveryFiguresSpeed) {
    const auto rock = Add<NaturalResourceComponent>("Rock");
    const auto spot = RecordOf<MinionAssignPointComponent>(rock->owner->transform->Child(0));
    rock->assignPoints = {spot};
    const auto worker = Add<PicManComponent>("Figure"), idler = Add<PicManComponent>("Figure");
    // The faceless miner comes first in the list, so passing over it must not end the walk before
    // the worker is reached.
    spot->collectMinions = {Add<PicManComponent>("Faceless"), worker};

    rig.Hub().onFinishCollect(rock);
    EXPECT_TRUE(AnimatorOf(*worker).GetBool("FinishCollect"));
    EXPECT_FALSE(AnimatorOf(*idler).GetBool("FinishCollect"));

    worker->owner->GetComponent<MoveComponent>()->currentAnimMoveSpeed = 0.7f;
    rig.RunFrames();
    EXPECT_FLOAT_EQ(AnimatorOf(*worker).GetFloat("MoveSpeed"), 0.7f);
    EXPECT_FLOAT_EQ(AnimatorOf(*idler).GetFloat("MoveSpeed"), 0);
}

TEST_F(HumanRendering, CarriesWhileHoldingLuggageAndStopsOnHandingItIn) {
    const auto small = Add<BuggageHolderComponent>("Figure");
    const auto left = Add<BuggageHolderComponent>("Figure"), right = Add<BuggageHolderComponent>("Figure");
    const auto crate = Add<BuggageComponent>("Crate");
    crate->bringingHolders = {left, right};
    rig.Hub().getBuggage(small, {}, {});
    rig.Hub().getLargeBuggage(crate, {});
    for (const auto& holder : {small, left, right})
        EXPECT_EQ(AnimatorOf(*holder).CurrentState().name, "Stocking & StockMove");

    rig.RunFrames(5);
    // Both holders share the crate, yet the event names just the left one, so the right one must
    // keep its carrying state.
    rig.Hub().onReleaseBuggage(left, {crate}, {});
    EXPECT_EQ(AnimatorOf(*left).CurrentState().name, "Idle & Move");
    EXPECT_EQ(AnimatorOf(*right).CurrentState().name, "Stocking & StockMove");
}

}  // namespace
}  // namespace Velmora
