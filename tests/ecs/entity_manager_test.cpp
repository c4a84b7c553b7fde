/*
 * Checks how the manager sorts entities into component groups and walks them. Entities enter and
 * leave through two signals that the manager is given, and a group fills as they are announced.
 * The tests read the members' names in the order in which they are stored, so reused places and
 * missing or doubled members are visible in a short string.
 */
#include "ecs/entity_manager.h"

#include <gmock/gmock.h>

#include "ecs/entity_component.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ore : IComponent {};
struct Glint : IComponent {};
// The first type decides membership. The second is optional and is empty in data2 for an entity
// that lacks it.
struct OreGroup : ComponentGroupOf<Ore, Glint> {};

struct Entities : testing::Test {
    // Adds the records in the order of the template arguments but does not announce the entity, so
    // a test can leave that step out.
    template <class... Records>
    Ref<Entity> Make(const std::string& name, Vec3 position = Vec3{0}) {
        const Ref<EntityComponent> carrier = SceneObject::Create(name)->Add<EntityComponent>();
        carrier->Self().SetPosition(position);
        (carrier->components.emplace_back(std::make_shared<Records>()), ...);
        return carrier->ToEntity();
    }
    Ref<Entity> SpawnOre(const std::string& name, Vec3 position = Vec3{0}) {
        const Ref<Entity> entity = Make<Ore>(name, position);
        spawned(entity);
        return entity;
    }
    // The walk follows the order of storage, so the string shows which place each entity holds.
    std::string Members() {
        std::string names;
        manager.Foreach<OreGroup>([&](OreGroup& group) { names += group.entity->sceneObject->name; });
        return names;
    }

    TestEngine engine;
    // The manager takes both signals, so they are declared before it and outlive it.
    EntityManager::EntitySignal spawned, removed;
    EntityManager manager{spawned, removed};
};

TEST_F(Entities, TheLaterOfTwoRecordsOfATypeIsTheEntitysAndTheEarlierIsTheRawOne) {
    const Ref<Entity> entity = Make<Ore, Ore>("a");
    const Ref<EntityComponent> carrier = entity->sceneObject->Get<EntityComponent>();
    EXPECT_TRUE(carrier->ToEntity() == entity);
    // The entity's own lookup gives the later record, while the raw lookup on the carrier gives
    // the first one that fits.
    EXPECT_TRUE(entity->GetComponent<Ore>() == carrier->components[1].Get());
    EXPECT_TRUE(carrier->GetComponentRaw<IComponent>() == carrier->components[0].Get());
    EXPECT_TRUE(carrier->components[0]->owner == entity);
    EXPECT_FALSE(entity->GetComponent<Glint>());
}

TEST_F(Entities, AGroupMatchesOnItsFirstTypeOnly) {
    spawned(Make<Glint>("a"));
    SpawnOre("b");
    // Ore comes second among this entity's records, but it still counts, as the group's order
    // matters and not the entity's.
    spawned(Make<Glint, Ore>("c"));
    std::vector<bool> hasGlint;
    manager.Foreach<OreGroup>([&](OreGroup& group) { hasGlint.push_back(static_cast<bool>(group.data2)); });
    EXPECT_EQ(Members(), "bc");
    EXPECT_THAT(hasGlint, ElementsAre(false, true));
}

TEST_F(Entities, ThePlaceFreedLastIsReusedFirst) {
    const Ref<Entity> a = SpawnOre("a");
    SpawnOre("b");
    const Ref<Entity> c = SpawnOre("c");
    ASSERT_EQ(Members(), "abc");
    removed(a);
    removed(c);
    EXPECT_EQ(manager.GetEntityNumbers<OreGroup>(), 1);
    SpawnOre("x");
    SpawnOre("y");
    // a freed the first place and c the third. The last one freed is taken first, so x goes to the
    // third and y to the first.
    EXPECT_EQ(Members(), "ybx");
}

TEST_F(Entities, StrayAnnouncementsAndDestroyedObjectsHarmNoOtherMember) {
    const Ref<Entity> a = SpawnOre("a"), b = SpawnOre("b");
    ASSERT_EQ(Members(), "ab");
    removed(Make<Ore>("never announced"));
    removed(a);
    SpawnOre("c");
    // c now holds the place that a had. A second removal of a must not throw c out, and announcing
    // b again must not list it twice.
    removed(a);
    spawned(b);
    EXPECT_EQ(Members(), "cb");
    DestroyImmediate(b->sceneObject);
    // Destroyed without a removal being announced, and still left out of the walk.
    EXPECT_EQ(Members(), "c");
}

TEST_F(Entities, OnlyTheFrameTimeWalkSeesMembersAppendedDuringIt) {
    std::string seen;
    // The trailing pack lets the same visitor serve walks with and without an extra argument. An
    // entity is added at the first visit of each walk.
    const auto visit = [&](OreGroup& group, auto...) {
        seen += group.entity->sceneObject->name;
        if (seen.size() == 1) SpawnOre("+");
    };
    SpawnOre("a");
    manager.Foreach<OreGroup>(visit);
    EXPECT_EQ(std::exchange(seen, ""), "a");
    manager.Foreach<OreGroup>(visit, Vec3{1});
    EXPECT_EQ(std::exchange(seen, ""), "a+");
    manager.Foreach<OreGroup>(visit, 0.1f);
    // Three members exist by now: a and one from each earlier walk. The fourth is added during
    // this walk and is visited too, which the other two forms of the walk did not do.
    EXPECT_EQ(seen, "a+++");
}

TEST_F(Entities, NearnessCountsHeightAndTheBoundaryAndGivesTiesToTheFirst) {
    EXPECT_FALSE(manager.GetClosestEntityToPoint<OreGroup>(Vec3{0}));
    // Would be the closest one if height were ignored. It is 3 away, and the other two are 2 away.
    SpawnOre("high", {0, 3, 0});
    const Ref<Entity> left = SpawnOre("left", {-2, 0, 0}), right = SpawnOre("right", {2, 0, 0});
    EXPECT_TRUE(manager.GetClosestEntityToPoint<OreGroup>(Vec3{0}) == left);
    // A distance equal to the radius still counts as close.
    EXPECT_THAT(manager.GetEntitiesCloseToPoint<OreGroup>(Vec3{0}, 2), ElementsAre(left, right));
    EXPECT_THAT(manager.GetEntitiesCloseToPoint<OreGroup>(Vec3{0}, 1.9f), IsEmpty());
}

}  // namespace
}  // namespace Velmora
