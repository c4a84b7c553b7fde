/*
 * Runs small scenes through the physics step and compares where bodies end up, and what the
 * objects' diaries say, with what is expected. Yard puts down named objects, and Walk drives a
 * body by its velocity. Heard runs two frames and then empties the diary, so a call reports what
 * was written since the diary was last taken. Contacts are told by a step, while the queries in
 * the last test must answer without one.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ContactDiary : Behaviour, ContactListener {
    std::vector<std::string> lines;
    // Makes the listener destroy the other object inside the callback, while contacts of the same
    // step may still be waiting to be told.
    bool endsOther = false;

    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    void OnTriggerEnter(Ref<Collider> other) override {
        // Written before the other object can be destroyed below, as its name is needed for the
        // line.
        lines.push_back("enter " + other->Self().name);
        if (endsOther) DestroyImmediate(other->GetSceneObject());
    }
    void OnTriggerExit(Ref<Collider> other) override { lines.push_back("exit " + other->Self().name); }
    void OnCollisionEnter(Ref<Collider> other) override { lines.push_back("hit " + other->Self().name); }
    void OnCollisionExit(Ref<Collider> other) override { lines.push_back("left " + other->Self().name); }
};

// Layers 0 and 5 do not meet at all; 0 and 6 pass through each other but still set off triggers.
// The stone's centre is 1 up, so it fills y from 0 to 2 and stands on the ground.
constexpr const char* things = R"({
    "Layers": {"type": "PhysicsSettings", "ignoredLayers": [[0, 5]], "passingLayers": [[0, 6]]},
    "Stone": {"BoxCollider": {"size": 2, "center": [0, 1, 0]}, "ContactDiary": {}},
    "Zone": {"BoxCollider": {"isTrigger": true, "center": [0, 1, 0]}, "ContactDiary": {}},
    "Ball": {"SphereCollider": {"isTrigger": true, "center": [0, 1, 0]}},
    "Walker": {"CapsuleCollider": {"radius": 0.4, "center": [0, 1, 0]}, "Rigidbody": {}, "ContactDiary": {}},
    "Reacher": {"extends": "Walker", "children": {"Reach": {"extends": "Ball", "scale": 3, "ContactDiary": {}}}}
})";

struct Yard : TestEngine {
    Yard() : TestEngine(things, [](TypeRegistry& types) { types.Add<ContactDiary>(); }) {}

    Ref<SceneObject> Put(std::string_view name, float x = 0, float z = 0) {
        const Ref<SceneObject> object = Spawn(name);
        // The diaries tell objects apart by this name, so it has to match the one that the tests
        // expect.
        object->name = name;
        object->SetPosition({x, 0, z});
        return object;
    }
    /// What an object has heard once a physics step has passed.
    std::vector<std::string> Heard(Ref<SceneObject> object) {
        RunFrames(2);
        return object->Get<ContactDiary>()->Take();
    }
    void Walk(Ref<SceneObject> walker, Vec3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Set again before each frame, so that the walk goes on at full speed whatever the
            // last step did to the velocity.
            walker->Get<Rigidbody>()->velocity = velocity;
            RunFrames();
        }
    }
};

TEST(Triggers, FindOverlapsThatExistWithAnyKindOfCollider) {
    for (const std::string other : {"Stone", "Zone", "Ball", "Walker"}) {
        Yard yard;
        const auto object = yard.Put(other);
        yard.RunFrames(5);
        const auto zone = yard.Put("Zone");
        const auto box = zone->Get<BoxCollider>();
        EXPECT_THAT(zone->Get<ContactDiary>()->lines, IsEmpty()) << "only after a step";
        EXPECT_THAT(yard.Heard(zone), ElementsAre("enter " + other));

        zone->SetPosition({3, 0, 0});
        EXPECT_THAT(yard.Heard(zone), ElementsAre("exit " + other));
        // A size of 6 reaches 3 to each side, so from x 3 the box gets back to the object at 0.
        box->SetSize(Vec3{6});
        EXPECT_THAT(yard.Heard(zone), ElementsAre("enter " + other));

        // Neither a new parent nor a new scale, not even one of 0, may end the contact or report
        // it anew.
        object->SetParent(SceneObject::Create("Seat"));
        object->SetLocalScale(Vec3{1.5f});
        EXPECT_THAT(yard.Heard(zone), IsEmpty());
        object->SetLocalScale(Vec3{0});
        EXPECT_THAT(yard.Heard(zone), IsEmpty());
        object->SetLocalScale(Vec3{1});

        // Deactivating tells no exit, and coming back counts as a new entry. The same goes for the
        // box that is switched off and on between two steps.
        object->SetActive(false);
        EXPECT_THAT(yard.Heard(zone), IsEmpty());
        object->SetActive(true);
        EXPECT_THAT(yard.Heard(zone), ElementsAre("enter " + other));
        box->SetEnabled(false);
        box->SetEnabled(true);
        EXPECT_THAT(yard.Heard(zone), ElementsAre("enter " + other));
        Destroy(object);
        EXPECT_THAT(yard.Heard(zone), IsEmpty());
    }
}

TEST(Triggers, FollowCreepsAndLeapsAndForgetWhatIsGone) {
    Yard yard;
    const auto ball = yard.Put("Ball");
    const auto stone = yard.Put("Stone", 3);
    const auto zone = yard.Put("Zone", 0, 20);
    std::vector<std::string> heard;
    // Both move at every step, far less than the room that the space keeps around a collider.
    for (int step = 0; step <= 120; ++step) {
        stone->SetPosition({3, 0, step % 2 * 0.01f});
        ball->SetPosition({step * 0.05f, 0, 0});
        for (const std::string& line : yard.Heard(stone)) heard.push_back(fmt::format("{} at {}", line, step));
    }
    // The stone spans x 2 to 4 and the ball has a radius of 0.5, so at step 30 (x 1.5) and step 90
    // (x 4.5) they only touch. Touching is no overlap: the entry comes at 31, and the exit at 90
    // itself.
    EXPECT_THAT(heard, ElementsAre("enter Ball at 31", "exit Ball at 90"));

    ball->SetPosition({0, 0, 20});
    EXPECT_THAT(yard.Heard(zone), ElementsAre("enter Ball"));
    Destroy(zone);
    yard.RunFrames(2);
    ball->SetPosition({0.05f, 0, 20});
    yard.RunFrames(2);
    const auto newcomer = yard.Put("Stone", 0, 40);
    // The newcomer is put down far from the ball and must not inherit anything from the pair of
    // the destroyed zone.
    EXPECT_THAT(yard.Heard(newcomer), IsEmpty());
    newcomer->SetPosition({0, 0, 20});
    EXPECT_THAT(yard.Heard(newcomer), ElementsAre("enter Ball"));
}

TEST(Triggers, ReportEachPairToTheColliderAndToItsBody) {
    Yard yard;
    const auto reacher = yard.Put("Reacher");
    const auto stone = yard.Put("Stone", 0, 2);
    // Scaled by 3, the child's ball has a radius of 1.5 and its centre at y 3, which is 1.41 from
    // the stone's nearest edge. The walker's own capsule, with a radius of 0.4, does not reach the
    // stone, so this contact is the child's, passed on to the body.
    EXPECT_THAT(yard.Heard(reacher), ElementsAre("enter Stone"));
    EXPECT_THAT(yard.Heard(reacher->Find("Reach")), ElementsAre("enter Stone"));
    EXPECT_THAT(yard.Heard(stone), ElementsAre("enter Reach"));

    const auto rails = yard.Put("Zone", 20);
    rails->Add<BoxCollider>()->SetTrigger(true);
    yard.Put("Stone", 20);
    // The same stone is reported once for each of the two trigger boxes, not once for the object.
    EXPECT_THAT(yard.Heard(rails), ElementsAre("enter Stone", "enter Stone"));
}

TEST(Triggers, SkipWhatAnEarlierListenerEnded) {
    Yard yard;
    const auto first = yard.Put("Zone", -0.6f);
    const auto second = yard.Put("Zone", 0.6f);
    first->Get<ContactDiary>()->endsOther = true;
    yard.Put("Ball");
    EXPECT_THAT(yard.Heard(first), ElementsAre("enter Ball"));
    // The ball was destroyed by the first zone's listener, so the second must not be told of it.
    EXPECT_THAT(yard.Heard(second), IsEmpty());
}

TEST(Triggers, NoticeAStandingBodyThatChangesLayer) {
    Yard yard;
    const auto zone = yard.Put("Zone");
    const auto walker = yard.Put("Walker");
    walker->layer = 5;
    EXPECT_THAT(yard.Heard(zone), IsEmpty());
    // The walker is not moved: the change of layer alone has to bring up the contact.
    walker->layer = 6;
    EXPECT_THAT(yard.Heard(zone), ElementsAre("enter Walker"));
}

TEST(Bodies, SlideEvenlyAlongARowOfBoxes) {
    Yard yard;
    for (int x = -2; x < 30; x += 2) yard.Put("Stone", x, 2);
    const auto walker = yard.Put("Walker");
    yard.Walk(walker, {4, 0, 4}, 20);
    for (int frame = 0; frame < 200; ++frame) {
        // A speed of 4 is 4 / 60 a frame. The stones' front is at z 1, which holds a capsule of
        // radius 0.4 at 0.6, and the joints between the boxes must not slow it down.
        const Vec3 expected{walker->Position().x + 4 / 60.0f, 0, 0.6f};
        yard.Walk(walker, {4, 0, 4}, 1);
        ASSERT_LT(Distance(walker->Position(), expected), 0.001f) << "in frame " << frame;
    }
}

TEST(Bodies, StopAtWhatIsSolidForTheirLayer) {
    for (auto [layer, isStopped, enters] : {std::tuple{0, true, 1}, {6, false, 1}, {5, false, 0}}) {
        Yard yard;
        yard.Put("Stone", 0, 5);
        const auto zone = yard.Put("Zone");
        const auto walker = yard.Put("Walker");
        walker->layer = layer;
        EXPECT_EQ(yard.Heard(zone).size(), enters);
        // At 60 a second the walker covers a whole unit in a frame, yet it must stop right at the
        // stone's front: 4 - 0.4 = 3.6.
        yard.Walk(walker, {0, 0, 60}, 30);
        EXPECT_EQ(std::abs(walker->Position().z - 3.6f) < 0.001f, isStopped) << "layer " << layer;
        if (!isStopped) continue;
        yard.Walk(walker, {0, 0, -1}, 10);
        // The walker's diary is taken here for the first time, so it holds the whole way in order.
        EXPECT_THAT(yard.Heard(walker), ElementsAre("enter Zone", "exit Zone", "hit Stone", "left Stone"));
    }
}

TEST(Bodies, LeaveASolidSidewaysAndFallOnlyWhenUnlocked) {
    Yard yard;
    yard.Put("Stone");
    const auto walker = yard.Put("Walker", 0.5f, 0.1f);
    yard.RunFrames(10);
    // The nearest way out is through the side at x 1, and the radius adds 0.4; z stays as it was.
    EXPECT_LT(Distance(walker->Position(), {1.4f, 0, 0.1f}), 0.01f);

    walker->SetPosition({0, 5, 0});
    // With only tilting locked the height is free, so the walker drops from 5 onto the stone's top
    // at y 2.
    walker->Get<Rigidbody>()->constraints = BodyConstraints::Tilt;
    yard.RunSeconds(2);
    EXPECT_LT(Distance(walker->Position(), {0, 2, 0}), 0.01f);
}

TEST(Bodies, FollowPoseWritesAndRideTheirParent) {
    Yard yard;
    const auto walker = yard.Put("Walker");
    yard.Walk(walker, {5, 0, 0}, 10);
    walker->SetPosition({0, 0, 7});
    yard.Walk(walker, Vec3{0}, 10);
    EXPECT_EQ(walker->Position(), Vec3(0, 0, 7));

    yard.Put("Stone", 5, 8);
    const auto seat = SceneObject::Create("Seat");
    walker->SetParent(seat);
    for (int frame = 1; frame <= 100; ++frame) {
        seat->SetPosition({frame / 10.0f, 0, 0});
        yard.RunFrames();
    }
    // The stone reaches down to z 7 and so into the walker's way, yet what the parent does goes
    // before collisions, and the walker arrives exactly.
    EXPECT_EQ(walker->Position(), Vec3(10, 0, 7));
}

TEST(PhysicsQueries, SeeChangesAtOnceAndHonourFilters) {
    Yard yard;
    const auto stone = yard.Put("Stone", 0, 10);
    const auto ball = yard.Put("Ball", 0, 4);
    ball->layer = 3;
    const Ray ray{{0, 1, 0}, {0, 0, 2}};
    // No frame has run since the objects were put down. The ray's direction is 2 long, but
    // distances are in world units: 4 - 0.5 = 3.5.
    EXPECT_NEAR(Physics::Raycast(ray).value().distance, 3.5f, 0.02f);
    // The mask 1 holds only layer 0, so the ball on layer 3 is left out and the stone's face at 9
    // is hit.
    EXPECT_NEAR(Physics::Raycast(ray, INFINITY, 1).value().distance, 9, 0.02f);
    EXPECT_FALSE(Physics::Raycast(ray, 8, allLayers, QueryTriggers::Ignore));
    // The line starts inside the ball, which does not count as a hit.
    EXPECT_EQ(Physics::Linecast({0, 1, 4}, {0, 1, 20}).value().collider, stone->Get<Collider>());

    stone->SetEulerAngles({0, 45, 0});
    EXPECT_NEAR(stone->Get<Collider>()->Bounds().extents.x, 1.414f, 0.001f);
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 1, 10}, 0.2f).size(), 1u);
    // This point lies within the turned stone's bounds, 1.414 to each side, but about 0.56 from
    // the stone itself, so the query has to test the real shape.
    EXPECT_THAT(Physics::OverlapSphere({1.1f, 1, 11.1f}, 0.2f), IsEmpty());
}

}  // namespace
}  // namespace Velmora
