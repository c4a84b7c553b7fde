/*
 * Plays the luggage trade on a small dock: a storage makes pieces, the player and the miners
 * behind him carry them to a ship, and the ship pays in notes. The real systems do the work, while
 * each test moves the player from place to place and lets time run. Reaching a place starts what
 * happens there, because the stations detect him with trigger colliders. `Open` has to come first
 * in each test, since it starts the systems and sets the station, the ship and the line of miners
 * that the rest relies on.
 */
#include <gmock/gmock.h>

#include "app/application.h"
#include "core/singleton.h"
#include "model/components/buggage_component.h"
#include "model/components/craft_area_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/porter_component.h"
#include "model/components/release_point_component.h"
#include "model/components/storage_component.h"
#include "model/definitions/buggage_type.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/resources_data.h"
#include "support/system_rig.h"
#include "systems/framework/pool_system.h"
#include "systems/framework/tween_system.h"
#include "systems/luggage/buggage_holder_system.h"
#include "systems/luggage/buggage_spawner_system.h"
#include "systems/luggage/craft_area_system.h"
#include "systems/luggage/dollar_object_system.h"
#include "systems/luggage/player_storage_system.h"
#include "systems/luggage/release_point_system.h"
#include "systems/luggage/storage_system.h"

namespace Velmora {
namespace {

// The stations lie far apart, with the storage at x = 10, the ship at x = 20 and its pile of notes
// 5 beyond it in z, so the player is at one at a time. A storage and a ship have two stocking
// points, A and B, and so room for two pieces. Level 0 of `DockType` is empty, and level 1 makes a
// piece every 2 s.
constexpr const char* harbour = R"({
  "DockType": {"type": "StorageType", "levelInfos": [{}, {"spawnInterval": 2, "pricePower": 2, "rendererTemplate": "@DockThing"}]},
  "DockThing": {"EntityComponent": {}},
  "DockStorage": {"abstract": true, "BoxCollider": {"isTrigger": true}, "ColliderTriggerListener": {},
    "EntityComponent": {"components": {"StorageComponent": {"stockingPoints": ["A", "B"], "collider": ".", "listener": ".",
                                                            "rendererParent": "Look", "storageEffectFunc": "."}}},
    "children": {"A": {}, "B": {"position": [1, 0, 0]}, "Look": {}}},
  "DockSource": {"abstract": true, "extends": "DockStorage", "position": [10, 0, 0], "EntityComponent": {"components": {
    "StorageComponent": {"storageType": "DockType", "storageLevel": 1}, "BuggageSpawnerComponent": {"spawnType": "SmallLuggage"}}}},
  "DockTable": {"extends": "DockSource", "StorageFunc_Table": {}},
  "DockBelt": {"extends": "DockSource", "StorageFunc_BeltConveyor": {"conveyorRenderers": ["S0", "S1", "S2"]},
    "EntityComponent": {"components": {"BuggageSpawnerComponent": {"spawnType": "LargeLuggage"}}},
    "children": {"S0": {"MeshRenderer": {}}, "S1": {"MeshRenderer": {}}, "S2": {"MeshRenderer": {}, "position": [0, 0, 1]}}},
  "DockShip": {"extends": "DockStorage", "position": [20, 0, 0], "StorageFunc_ReleasePoint": {},
    "EntityComponent": {"components": {"StorageComponent": {"onlyPutable": true},
      "ReleasePointComponent": {"collider": ".", "listener": ".", "rendererTransform": "Look", "picManCollectPoint": "A",
                                "picManDespawnPoint": "B", "dollarPutPointEC": "Pile"}}},
    "children": {"Pile": {"position": [0, 0, 5],
                          "EntityComponent": {"components": {"DollarPutPointComponent": {"putStartPoint": ".", "maxStack": [2, 9, 2]}}}}}},
  "DockHand": {"BoxCollider": {"isTrigger": true}, "ColliderTriggerListener": {}, "Rigidbody": {"useGravity": false},
    "EntityComponent": {"components": {"PicManComponent": {}, "MoveComponent": {"rigidbody": "."}, "HumanComponent": {"colldier": "."},
                                       "BuggageHolderComponent": {"stockingPoint": ".", "listener": ".", "canGetFromStorage": false}}}},
  "DockBoss": {"extends": "DockHand", "tag": "StickMan", "EntityComponent": {"components": {"PicManComponent": null,
    "PorterComponent": {}, "PlayerStorageComponent": {}, "BuggageHolderComponent": {"canGetFromStorage": true}}}},
  "DockWood": {"type": "DropItemAttribute", "id": "DockWood", "dropItemType": "RareOre", "dropItemTemplate": "@DockThing"},
  "DockPad": {"position": [0, 0, 9], "BoxCollider": {"isTrigger": true}, "ColliderTriggerListener": {},
    "EntityComponent": {"components": {"CraftAreaComponent": {"listener": ".", "requireAttribute":
      {"requireAttributesList": [{"requireAttributes": [["DockWood", 2]], "craftObject": "@DockThing"}]}}}}}
})";

// The carrier must have a `BuggageHolderComponent`, as both `DockBoss` and `DockHand` do, because
// the result is dereferenced unchecked.
BuggageHolderComponent& HolderOf(const IComponent& carrier) {
    return *carrier.owner->GetComponent<BuggageHolderComponent>();
}

/// Stands in for the game's movement, which would bring its whole scene along.
struct Walking final : AGameSystem, IUpdateSystem {
    void OnUpdate(float deltaTime) override {
        entityManager->Foreach<MoveGroup>([&](MoveGroup& group) {
            Transform& walker = *group.entity->transform;
            // At 10 units a second a walker covers about 0.17 in a frame of 1/60 s. Without this
            // system the miners would be given directions but stay where they are.
            if (group.data1->enable) walker.SetPosition(walker.Position() + group.data1->direction * 10.0f * deltaTime);
        });
    }
};

struct Luggage : testing::Test {
    static std::vector<ContentFile> Files() {
        std::vector<ContentFile> files = ReadContentFolder(Application::DefaultContentFolder());
        // The dock is added to the game's own content, which supplies what it refers to but does
        // not define, such as `SmallLuggage` and the `Luggage` template.
        files.push_back({"harbour.json", harbour});
        return files;
    }

    void Open(const char* source) {
        Singleton::InitAsync();
        // These frames let the asynchronous start of `Singleton` go on before the systems that
        // work with it are created.
        rig.engine.RunFrames(3);
        SystemList& systems = rig.systems;
        systems.Add<PoolSystem>(), systems.Add<TweenSystem>(), systems.Add<Walking>(),
            systems.Add<BuggageHolderSystem>();
        systems.Add<StorageSystem>(), systems.Add<BuggageSpawnerSystem>(), systems.Add<ReleasePointSystem>();
        systems.Add<DollarObjectSystem>(), systems.Add<CraftAreaSystem>(), systems.Add<PlayerStorageSystem>();
        rig.Start();
        storage = Add(source)->GetComponent<StorageComponent>();
        const Ref<Entity> ship = Add("DockShip");
        hold = ship->GetComponent<StorageComponent>();
        pile = RecordOf<DollarPutPointComponent>(ship->transform->Find("Pile"));
        // The pile is an entity of its own inside the ship. `Add` announced the ship alone, so the
        // pile is announced here.
        rig.Hub().onSpawnedEntity(pile->owner);
        boss = Add("DockBoss")->GetComponent<PorterComponent>();
        for (int count = 0; count < 2; ++count) {
            boss->followingList.push_back(Add("DockHand")->GetComponent<PicManComponent>());
            // The line is linked both ways: the porter lists the miner, and the miner names his
            // porter.
            boss->followingList.back()->headPorter = boss;
        }
        rig.master->InitializeAllSystem();
    }

    // Spawning a template tells no system about it, so the entity is announced by hand. This needs
    // the event hub, which exists only after `Start`.
    Ref<Entity> Add(const char* name) {
        const Ref<Entity> entity = EntityOf(rig.engine.Spawn(name));
        rig.Hub().onSpawnedEntity(entity);
        return entity;
    }

    // The player jumps to the place at once, while the miners have to walk after him, so `seconds`
    // must allow for their way.
    void StandAt(Vec3 place, float seconds) {
        boss->owner->transform->SetPosition(place);
        rig.RunFrames(RoundToInt(seconds * 60));
    }

    SystemRig rig{Files()};
    Ref<StorageComponent> storage, hold;
    Ref<DollarPutPointComponent> pile;
    Ref<PorterComponent> boss;
};

TEST_F(Luggage, GoesFromTheTableToAShipThatPaysSailsAndReturns) {
    Open("DockTable");
    StandAt({0, 0, 0}, 9);
    // Nine seconds are enough for four pieces at one every 2 s, but the table stops at its two
    // places.
    ASSERT_EQ(storage->stockingBuggages.size(), 2u);
    const Ref<Entity> firstHand = boss->followingList[0]->owner;
    StandAt({10, 0, 0}, 1.2f);
    EXPECT_TRUE(storage->stockingBuggages.empty());

    StandAt({20, 0, 0}, 4);
    EXPECT_EQ(hold->stockingBuggages.size(), 2u);
    EXPECT_EQ(boss->followingList.size(), 1u) << "the miner who carried nothing stays";
    EXPECT_FALSE(firstHand->sceneObject->IsActiveSelf());
    EXPECT_FALSE(hold->collider->IsEnabled());
    // Each of the two pieces brings 2 notes, the price power of level 1.
    EXPECT_EQ(pile->stockDollars.size(), 4u);

    // This spot is beside the pile, so the player picks up the notes while the ship makes its trip
    // and comes back empty.
    StandAt({20.3f, 0, 5.2f}, 10);
    EXPECT_TRUE(hold->collider->IsEnabled() && hold->stockingBuggages.empty() && pile->stockDollars.empty());
}

TEST_F(Luggage, AShipCallsMinersFromTheBackOfTheLineWhileItHasRoomForTheirLoads) {
    Open("DockTable");
    for (int count = 0; count < 2; ++count) {
        boss->followingList.push_back(Add("DockHand")->GetComponent<PicManComponent>());
        boss->followingList.back()->headPorter = boss;
    }
    const auto Load = [&](std::vector<Ref<BuggageComponent>>& into, int pieces) {
        for (int piece = 0; piece < pieces; ++piece) {
            into.push_back(Add("Luggage")->GetComponent<BuggageComponent>());
            into.back()->buggageType = Assets::Find<BuggageType>("SmallLuggage");
        }
    };
    // Room for 4, of which 1 is taken and 1 is the player's. From the back of the line, miners with a load leave it
    // while the loads so far leave the ship a place: the one that would fill it exactly stays.
    hold->stockingPoints.insert(hold->stockingPoints.end(), 2, hold->stockingPoints[0]);
    Load(hold->stockingBuggages, 1);
    Load(HolderOf(*boss).stockingBuggages, 1);
    // A copy, because the ship takes miners out of `followingList` and the checks below need their
    // former places.
    const std::vector<Ref<PicManComponent>> line = boss->followingList;
    constexpr int loads[] = {1, 1, 0, 1};
    for (size_t place = 0; place < line.size(); ++place) Load(HolderOf(*line[place]).stockingBuggages, loads[place]);
    std::vector<Ref<PicManComponent>> released;
    rig.Hub().onReleasePicmans.Add([&](auto, auto, const auto& miners) { released = miners; });

    // Six frames are enough for the choice but not for the walk. The piece on board, the player's
    // and those of `line[3]` and `line[1]` make 4, so `line[0]` keeps his and `line[2]` has none
    // to give. The released miners are listed in line order, though they are picked from the back.
    StandAt({20, 0, 0}, 0.1f);
    EXPECT_THAT(released, testing::ElementsAre(line[1], line[3]));
    EXPECT_THAT(boss->followingList, testing::ElementsAre(line[0], line[2]));
    EXPECT_TRUE(HolderOf(*boss).stockingBuggages.empty());
    StandAt({20, 0, 0}, 4);
    EXPECT_FALSE(hold->collider->IsEnabled()) << "the last load filled the ship, which sailed";
}

TEST_F(Luggage, AStorageSpawnsOnlyOnceBuiltAndThenAtThePaceOfItsLevel) {
    Open("DockTable");
    int spawned = 0;
    rig.Hub().onSpawnedEntity.Add(
        [&](Ref<Entity> entity) { spawned += static_cast<bool>(entity->GetComponent<BuggageComponent>()); });
    const auto Build = [&](int level) {
        storage->storageLevel = level;
        rig.Hub().onUpgradedStorage(storage);
    };
    Build(0);
    rig.RunFrames(300);
    EXPECT_EQ(spawned, 0);
    EXPECT_FALSE(storage->rendererParent->IsActiveSelf()) << "level 0 has no model";

    Build(1);
    EXPECT_TRUE(storage->rendererTemplate && storage->rendererParent->IsActiveSelf());
    // The interval of 2 s is 120 frames, so there is nothing after 114 and one piece after 126.
    // The count starts at the upgrade: the 5 s spent at level 0 do not shorten it.
    rig.RunFrames(114);
    EXPECT_EQ(spawned, 0);
    rig.RunFrames(12);
    EXPECT_EQ(spawned, 1);
}

TEST_F(Luggage, PilesNotesInLayersOfCrosswiseRowsAndCountsNewOnesTwiceAgainstTheRoom) {
    Open("DockTable");
    // Two by three by two gives the 12 places that `stackVolume` states.
    pile->maxStack = {2, 3, 2};
    pile->stackVolume = 12;
    const auto piece = Add("Luggage")->GetComponent<BuggageComponent>();
    piece->fixedPricePower = 5;
    const auto HandIn = [&] {
        rig.Hub().onReleaseBuggage({}, {piece}, hold->owner->GetComponent<ReleasePointComponent>());
        rig.RunFrames(70);
    };
    HandIn();
    ASSERT_EQ(pile->stockDollars.size(), 5u);
    const Vec3 size = Singleton::instance->resourceData->dollarStackSize, corner = pile->putStartPoint->Position();
    // A layer takes four notes, filling columns before rows: note 3 is in column 1 of row 1, and
    // note 4 starts the next layer. Columns are spaced by the note's y size, rows by its x size
    // and layers by its z size, since the notes lie turned.
    for (const auto& [stack, column, layer, row] : {std::tuple{1, 1, 0, 0}, {2, 0, 0, 1}, {3, 1, 0, 1}, {4, 0, 1, 0}}) {
        const Vec3 place = pile->stockDollars[stack]->owner->transform->Position();
        EXPECT_LT(Distance(place, corner + Vec3(size.y * column, size.z * layer, size.x * row)), 1e-3f) << stack;
    }
    HandIn();
    // Five notes lie there and each new one counts twice. After three more, 5 + 6 = 11 is still
    // under 12, so a fourth goes; then 5 + 8 = 13 ends it.
    EXPECT_EQ(pile->stockDollars.size(), 9u) << "5 + 4, though the pile has room for 7";
}

TEST_F(Luggage, ALargePieceRidesTheBeltAndIsHandedInOnceByItsCarriers) {
    Open("DockBelt");
    StandAt({0, 0, 0}, 4.5f);
    ASSERT_EQ(storage->stockingBuggages.size(), 1u);
    const Ref<Transform> piece = storage->stockingBuggages[0]->owner->transform;
    // Copied because handing in the piece empties the line, and the miners are checked afterwards.
    const auto hands = boss->followingList;
    StandAt({10, 0, 0}, 3);
    // The root of 5.6 is about 2.37, so the carried piece trails the player at x = 7.63, give or
    // take 0.3.
    EXPECT_NEAR(piece->Position().x, 10 - std::sqrt(4 * 1.4f), 0.3f);

    StandAt({20, 0, 0}, 4);
    // Two miners carry the one piece. It must arrive once, and both must still leave the line.
    EXPECT_EQ(hold->stockingBuggages.size(), 1u);
    EXPECT_TRUE(boss->followingList.empty());
    for (const auto& hand : hands) EXPECT_FALSE(hand->owner->sceneObject->IsActiveSelf());
}

TEST_F(Luggage, APadCraftsOnlyFromTheStock) {
    Open("DockTable");
    Add("DockPad");
    const auto wood = Assets::Find<DropItemAttribute>("DockWood");
    int deliveries = 0;
    // The handler counts the deliveries and answers each with a newly spawned entity to be
    // delivered.
    rig.Hub().onDeliverySpawnDropItem.Add([&](auto, auto) { return ++deliveries, Add("DockHand"); });
    StandAt({0, 0, 9}, 4);
    EXPECT_EQ(deliveries, 0);

    rig.Hub().onChangeStockValue(wood, 3);
    StandAt({0, 0, 9}, 4);
    // One craft takes 2 wood, delivered piece by piece. Of the 3 in stock 1 is left, too little
    // for another craft, however long the player stays.
    EXPECT_EQ(deliveries, 2);
    EXPECT_EQ(rig.Hub().getStockItemValue(wood), 1);
    EXPECT_EQ(Scenes::FindObject("DockThing_1")->Position(), Vec3(0, 1, 9));
}

}  // namespace
}  // namespace Velmora
