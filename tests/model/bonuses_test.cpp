// Field items, rewards, collection buffs and the draw of missions, each seen through what it raises on the hub.
#include <gmock/gmock.h>

#include "app/registered_types.h"
#include "ecs/entity.h"
#include "ecs/entity_component.h"
#include "engine/animation/animator.h"
#include "engine/time.h"
#include "model/collection/collection_buffs.h"
#include "model/collection/collection_item.h"
#include "model/components/collection_components.h"
#include "model/components/field_item_components.h"
#include "model/components/human_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/rider_component.h"
#include "model/definitions/floor_group.h"
#include "model/display/pop_up_parameter.h"
#include "model/economy/currency_definition.h"
#include "model/economy/upgrade_type.h"
#include "model/field_items/consumable_items.h"
#include "model/field_items/timed_items.h"
#include "model/game_event.h"
#include "model/game_stat.h"
#include "model/missions/mission_implementations.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// The player extends the miner and adds the parts for buffs, movement, riding and explosives. The
// plain miner lacks them, which is what lets the tests show an item or buff passing a character
// by. The numbers feed the expected strings, for example 300 seconds for Gold and 50 for the
// collectors' initial efficiency.
constexpr const char* content = R"({
  "ResourcesData": {"type": "ResourcesData", "repairTimeTable": [[0, 60]], "easeDefinition": {
    "easeOut": [[0, 0], [1, 1]], "easeInOut": [[0, 0], [1, 1]], "bouncingCurve": [[0, 0], [1, 0.5]],
    "OutInBack2": [[0, 0], [0.5, 1], [1, 0]]}},
  "Miner": {"Animator": {}, "EntityComponent": {"components": {
    "NaturalResourceCollectorComponent": {"initialCollectEfficiency": 50}, "HumanComponent": {"animator": "."}}}},
  "Player": {"extends": "Miner", "EntityComponent": {"components": {
    "CollectionHolderComponent": {}, "MoveComponent": {"initialMoveSpeed": 10}, "RiderComponent": {},
    "ExplosiveItemCollectorComponent": {}}}},
  "Pickup": {"EntityComponent": {"components": {"FieldItemComponent": {}}}},
  "Token": {"type": "CurrencyDefinition", "id": "Token"},
  "Power": {"type": "UpgradeType", "id": "Power", "initValue": 200,
            "calculation": {"type": "UpgradeCalculation_PlayerPickaxe"}},
  "MinerPower": {"extends": "Power", "id": "MinerPower", "initValue": 100},
  "Gold": {"type": "FieldItem_Pickaxe", "id": "Gold", "effectTime": 300, "attackMultiplier": 2},
  "Scooter": {"type": "FieldItem_Vehicle", "id": "Scooter", "effectTime": 60, "multiplier": 3, "moveSpeedMultiplier": 1.2},
  "Sticks": {"type": "FieldItem_TNT", "id": "Sticks", "value": 4},
  "Missions": {"type": "DailyMissionImplementations", "allCompleteRewards": [
    {"type": "Reward_Coin", "getAmount": 500}, {"type": "Reward_Currency", "currency": "Token", "getAmount": 5},
    {"type": "Reward_TNT", "getAmount": 2}, {"type": "Reward_Pickaxe", "pickaxeItem": "Gold"},
    {"type": "Reward_Scooter", "scooterItem": "Scooter"}]}
})";

// Subscribers on the hub turn events into short strings, and a test compares the whole list. An
// extra, missing or reordered event therefore fails it, not just a wrong amount. The fixture
// answers neither the question for the current floor group nor the one for the first rider; a test
// that needs an answer supplies it.
class Bonuses : public testing::Test {
protected:
    Bonuses() {
        player = Spawn("Player");
        pickup = Spawn("Pickup")->GetComponent<FieldItemComponent>();
        hub.onIncreaseCurrency.Add([this](auto currency, int count) { Note("{} {}", currency->id, count); });
        hub.onAddExplosiveItemCount.Add([this](auto, int count) { Note("explosives {}", count); });
        // The suffix " granted" appears only when isPurchase is set, which separates a pickaxe
        // paid out as a reward from one picked up.
        hub.onChangeSpecialPickaxe.Add([this](bool, const auto& data) {
            Note("pickaxe x{} {}s{}", data.specialEfficiency, data.time, data.isPurchase ? " granted" : "");
        });
        // A fresh ride reports its multiplier and a resumed one its seconds, so the text tells
        // which of the two events was raised.
        hub.onRideVehicle.Add([this](auto, auto, auto, int multiplier) { Note("ride x{}", multiplier); });
        hub.onLoadRideVehicle.Add([this](auto, auto, auto, float seconds, int) { Note("ride {}s", seconds); });
        hub.onSetPurchaseItemSaveData.Add([this](auto id, float seconds) { Note("save {} {}s", id, seconds); });
        hub.onShowPopUpUI.Add([this](const PopUpParameter& popUp) { raised.push_back(popUp.text); });
    }

    template <class... Values>
    void Note(fmt::format_string<Values...> format, Values&&... values) {
        raised.push_back(fmt::format(format, std::forward<Values>(values)...));
    }
    // Goes from the scene object through its EntityComponent to the entity, so the named template
    // must carry an EntityComponent.
    Ref<Entity> Spawn(const char* name) { return engine.Spawn(name)->Get<EntityComponent>()->ToEntity(); }
    static Ref<AFieldItem> Item(const char* name) { return Assets::Find<AFieldItem>(name); }

    // Being the first member, the engine is destroyed last, after the references to the entities
    // it spawned.
    TestEngine engine{content, RegisterGameTypes};
    GameEvent hub;
    GameStat stat;
    Ref<Entity> player;
    Ref<FieldItemComponent> pickup;
    std::vector<std::string> raised;
};

// The base points at the coin inside the same object. A copied Area would still refer to the coin
// of the original, so the tests keep each one as a named local and pass it by reference or
// address.
struct Area : FloorGroup {
    CurrencyDefinition coin;

    explicit Area(const char* coinId) {
        coin.id = coinId;
        coinCurrency = &coin;
    }
};

// The coin paid out belongs to the entry of mapCurrencies that matches the current area. An area
// without an entry gets the coin of the first one, which is why "Lead" never appears and Copper
// does.
TEST_F(Bonuses, ACoinPileFollowsThePickaxesAndTheArea) {
    Area quarry{"Copper"}, caverns{"Silver"}, unlisted{"Lead"};
    FieldItem_Coin pile;
    pile.upgradePlayerAttack = Assets::Find<UpgradeType>("Power");
    pile.upgradeMinerAttack = Assets::Find<UpgradeType>("MinerPower");
    pile.mapCurrencies = {{&quarry}, {&caverns}};
    // The area is set before the pile is prepared, and the value is recalculated before it is
    // used, so each call pays by the area and upgrades of that moment.
    const auto takeIn = [&](Area& area) {
        hub.getCurrentFloorGroup.Set([&area] { return &area; });
        pile.SetupDisplayModel(hub);
        pile.RecalculateCurrentValue(player, hub, stat);
        pile.Use(player, pickup, stat, hub, false);
    };

    // No upgrade is registered in stat yet, and the pile still pays 100.
    takeIn(caverns);
    // Registers both upgrades at level 0 under their ids; the lookup of "Power" below relies on
    // that.
    for (const auto& type : Assets::AllOf<UpgradeType>())
        stat.upgradeInfos.Add(type->id, std::make_shared<UpgradeStatus>(type, 0, 0));
    takeIn(unlisted);
    // Level 400 drives the amount beyond the range of int, and the payout stops at 2147483647
    // instead of wrapping round.
    stat.FindUpgrade("Power")->LoadStatus(400, 0);
    takeIn(quarry);
    EXPECT_THAT(raised, ElementsAre("Silver 100", "Copper 200", "Copper 2147483647"));
}

TEST_F(Bonuses, ItemsApplyOnlyToACharacterWhoCanUseThem) {
    const auto miner = Spawn("Miner");
    // The miner has neither an explosive collector nor a rider component, so using these items
    // raises no event and no pop-up.
    for (const char* name : {"Sticks", "Scooter"}) Item(name)->Use(miner, pickup, stat, hub, true);
    EXPECT_FALSE(Item("Scooter")->CanUse(miner, hub));
    EXPECT_THAT(raised, testing::IsEmpty());

    // The last argument decides whether the vehicle's multiplier counts: true gives x3 here, while
    // the despawn test passes false and gets x1. The pop-up reads +01:00 in both cases.
    for (const char* name : {"Sticks", "Gold", "Scooter"}) Item(name)->Use(player, pickup, stat, hub, true);
    EXPECT_THAT(raised, ElementsAre("explosives 4", "+4", "pickaxe x2 300s", "+05:00", "ride x3", "+01:00"));
    // The description shows the gain over an unchanged value: a multiplier of 2 is +100%, and 1.2
    // is +20%.
    EXPECT_EQ(Assets::Find<FieldItem_Pickaxe>("Gold")->DisplayBigDesc(), "+100%");
    EXPECT_EQ(Assets::Find<FieldItem_Vehicle>("Scooter")->DisplayBigDesc(), "+20%");
}

// Load takes the moment at which the effect ends. The events carry the 42 seconds that remain, not
// the full 300 and 60, and no pop-up is raised again.
TEST_F(Bonuses, TimedItemsResumeWithTheTimeLeft) {
    for (const char* name : {"Gold", "Scooter"})
        Item(name)->Load(player, Item(name), stat, hub, Time::Now().AddSeconds(42));
    EXPECT_THAT(raised, ElementsAre("pickaxe x2 42s", "ride 42s"));
}

TEST_F(Bonuses, ATakenScooterShrinksAwayAndReturnsToThePoolAtFullSize) {
    Routine despawn;
    // The shrinking is handed to the hub as a routine. Nothing else runs it here, so the test
    // keeps it and steps it by hand.
    hub.onTweenActivate.Add([&](AGameSystem*, Routine sequence) { despawn = sequence; });
    hub.onRemovedEntity.Add(
        [&](Ref<Entity> entity) { Note("removed small: {}", entity->transform->LocalScale().x < 0.05f); });
    Item("Scooter")->Use(player, pickup, stat, hub, false);
    // The limit of 35 frames turns a routine that does not finish in time into a failed
    // expectation instead of an endless loop.
    for (int frame = 0; frame < 35 && despawn.Step(); ++frame) engine.RunFrames();
    EXPECT_THAT(raised, ElementsAre("ride x1", "+01:00", "removed small: true"));
    // The removal handler still saw the entity shrunk, so the full size is restored after that
    // event. Without it the next pickup taken from the pool would start out tiny.
    EXPECT_EQ(pickup->owner->transform->LocalScale(), Vec3{1});
}

TEST_F(Bonuses, RewardsPayThroughTheHub) {
    const auto& rewards = Assets::Find<MissionImplementations>("Missions")->allCompleteRewards;
    ApplyRewards(rewards, hub);  // outside a floor, and without a rider
    // The coin reward needs a floor group to know its currency and the scooter needs a rider;
    // without them both are passed over and the other three still pay.
    EXPECT_THAT(raised, ElementsAre("Token 5", "explosives 2", "pickaxe x2 300s granted", "save Gold 300s"));

    raised.clear();
    Area caverns{"Silver"};
    hub.getCurrentFloorGroup.Add([&] { return &caverns; });
    hub.getFirstRiderComponent.Add([&] { return player->GetComponent<RiderComponent>(); });
    // The null entry between the two is skipped and does not stop the scooter behind it.
    ApplyRewards({rewards.front(), nullptr, rewards.back()}, hub);
    EXPECT_THAT(raised, ElementsAre("Silver 500", "ride x1", "save Scooter 60s"));
}

// Player buffs must change the holder alone and miner buffs the other collectors alone, although
// the hub's list contains both.
TEST_F(Bonuses, BuffsAddUpAndReachOnlyThoseTheyAreFor) {
    const auto holder = player->GetComponent<CollectionHolderComponent>();
    const auto own = player->GetComponent<NaturalResourceCollectorComponent>();
    const auto miner = Spawn("Miner")->GetComponent<NaturalResourceCollectorComponent>();
    hub.GetAllNaturalResourceCollectors.Add([&] { return std::vector{own, miner}; });

    CollectionBuff_PlayerAttackPower{}.ApplyBuff(3, holder, hub);
    CollectionBuff_MinerAttackPower{}.ApplyBuff(9, holder, hub);
    CollectionBuff_PlayerCapacity{}.ApplyBuff(2, holder, hub);
    CollectionBuff_PlayerAttackSpeed{}.ApplyBuff(10, holder, hub);
    // Two levels are applied in turn to show that they add up: 20 and 30 make 50 percent, so a
    // move speed of 10 gains 5. Compounding would give 1.2 x 1.3 = 1.56 and a gain of 5.6.
    for (int level : {20, 30}) {
        CollectionBuff_MinerAttackSpeed{}.ApplyBuff(level, holder, hub);
        CollectionBuff_PlayerMoveSpeed{}.ApplyBuff(level, holder, hub);
    }

    // With an initial efficiency of 50, 3 percent is 1.5 and 9 percent is 4.5; the expected 2 and
    // 5 mean that a half goes up.
    EXPECT_EQ(own->upgradeCollectEfficiency, 2);
    EXPECT_EQ(miner->upgradeCollectEfficiency, 5);
    EXPECT_EQ(own->upgradeItemCapacity, 10);
    EXPECT_FLOAT_EQ(player->GetComponent<MoveComponent>()->upgradeMoveSpeed, 5);
    // The player keeps 1.1 from its own buff of 10, untouched by the 50 percent that takes the
    // miner to 1.5.
    for (auto [collector, swing] : {std::pair{own, 1.1f}, {miner, 1.5f}})
        EXPECT_FLOAT_EQ(collector->owner->GetComponent<HumanComponent>()->animator->GetFloat("MiningSpeed"), swing);
}

// The level-ups cost 2, 3 and 4 further copies. Counting the new item as the first find, they fall
// on finds 1 + 2 = 3, 3 + 3 = 6 and 6 + 4 = 10.
TEST(Collection, EachLevelCostsOneCopyMoreThanTheLast) {
    CollectionItem item;
    std::vector<int> findsAtLevelUp;
    for (int finds = 2; finds <= 10; ++finds) {
        item.IncrementCount();
        if (!item.CanUpgrade()) continue;
        item.IncrementLevel();
        findsAtLevelUp.push_back(finds);
    }
    EXPECT_THAT(findsAtLevelUp, ElementsAre(3, 6, 10));
}

TEST_F(Bonuses, AGroupGivesItsNumberOfDifferentMissions) {
    NormalMissionDefinition a, b, c, d;
    MissionImplementations catalogue;
    // The groups ask for 0, 5 and 2 missions. The first gives none, the second has just two and
    // gives both in their listed order, and the third draws two of three, which makes four.
    catalogue.randomMissions = {{{&a, &b}, 0}, {{&d, &c}, 5}, {{&a, &b, &c}, 2}};
    std::set<AMissionDefinition*> drawnFirst;
    for (int renewal = 0; renewal < 40; ++renewal) {
        const auto drawn = catalogue.GetRandomMissions();
        // A fatal check, because the lines below index up to drawn[3].
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_TRUE(drawn[0] == &d && drawn[1] == &c && drawn[2] != drawn[3]);
        drawnFirst.insert(drawn[2].Get());
    }
    // All three missions must turn up in this place, including the one that the second group has
    // already given: repeats are ruled out within a group, not across groups. With a fair draw, 40
    // renewals miss one of them about three times in ten million.
    EXPECT_EQ(drawnFirst.size(), 3u);
}

}  // namespace
}  // namespace Velmora
