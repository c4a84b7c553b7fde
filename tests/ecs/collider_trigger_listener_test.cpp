/*
 * Moves a walker with a rigid body past a trigger and a solid box, and records what their
 * listeners pass on. Each notice becomes a line with the event, the listener's owner and the other
 * object's name. The owner is assigned between moves, which shows that it is looked up when the
 * notice is sent and not when the handler is added.
 */
#include "ecs/collider_trigger_listener.h"

#include <gmock/gmock.h>

#include "ecs/ecs_types.h"
#include "ecs/entity_component.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With a size of 2, the gate reaches from -1 to 1 and the rock from 9 to 11 along x. The walker's
// capsule is 0.4 wide to each side.
constexpr const char* yard = R"({
    "Gate": {"BoxCollider": {"isTrigger": true, "size": 2}, "ColliderTriggerListener": {}},
    "Rock": {"position": [10, 0, 0], "BoxCollider": {"size": 2}, "ColliderTriggerListener": {}},
    "Walker": {"CapsuleCollider": {"radius": 0.4}, "Rigidbody": {}}
})";

TEST(ColliderTriggerListener, ForwardsEachNoticeWithTheOwnerOfTheMoment) {
    TestEngine engine{yard, RegisterEcsTypes};
    std::vector<std::string> heard;
    const auto listen = [&](Ref<ColliderTriggerListener> listener) {
        // Makes a handler that remembers its own event name. It must cope with an empty owner,
        // since notices arrive before one is set.
        const auto note = [&heard](const char* what) {
            return [&heard, what](Ref<Entity> owner, Ref<Collider> other) {
                heard.push_back(fmt::format("{} {} {}", what, owner ? owner->sceneObject->name : "nobody",
                                            other->GetSceneObject()->name));
            };
        };
        listener->onTriggerEnter.Add(note("in"));
        listener->onTriggerExit.Add(note("out"));
        listener->onColliderEnter.Add(note("hit"));
        listener->onColliderExit.Add(note("left"));
    };
    const auto ownerNamed = [](const char* name) {
        return SceneObject::Create(name)->Add<EntityComponent>()->ToEntity();
    };
    const Ref<ColliderTriggerListener> gate = engine.Spawn("Gate")->Get<ColliderTriggerListener>();
    const Ref<ColliderTriggerListener> rock = engine.Spawn("Rock")->Get<ColliderTriggerListener>();
    const Ref<SceneObject> walker = engine.Spawn("Walker");
    walker->name = "walker";
    // Returns what was heard during this move and empties the list, so each check sees just its
    // own notices. The frames let the physics notice the new place.
    const auto moveTo = [&](float x) {
        walker->SetPosition({x, 0, 0});
        engine.RunFrames(2);
        return std::exchange(heard, {});
    };

    listen(gate);
    EXPECT_THAT(moveTo(0), ElementsAre("in nobody walker"));

    // A pooled entity that is set up again adds its handlers again.
    gate->owner = ownerNamed("gate");
    listen(gate);
    // Both sets of handlers are called, including the one added before there was an owner, and
    // both now report the gate as owner.
    EXPECT_THAT(moveTo(5), ElementsAre("out gate walker", "out gate walker"));

    rock->owner = ownerNamed("rock");
    listen(rock);
    // At 8.605 the capsule reaches to 9.005, which is just inside the rock's face at 9.
    EXPECT_THAT(moveTo(8.605f), ElementsAre("hit rock walker"));
    EXPECT_THAT(moveTo(5), ElementsAre("left rock walker"));
    EXPECT_THAT(moveTo(5), IsEmpty());
}

}  // namespace
}  // namespace Velmora
