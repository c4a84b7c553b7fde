/*
 * Follows mining from the first swing to the restored save: stones lose durability and release
 * drops in steps, and the drops are stacked on the player, left lying or paid out. Mine builds a
 * floor of one or two rows with fixed numbers, so that swings and drops can be counted exactly. A
 * test steps the player up to a stone and lets time pass, since standing beside it is enough to
 * mine. Checks read the live components and the saved records, often with a restart in between to
 * see that both agree.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/widgets/text.h"
#include "model/components/collector_collider_component.h"
#include "model/components/drop_item_component.h"
#include "model/components/menu_components.h"
#include "model/components/natural_resource_component.h"
#include "model/components/player_input_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/natural_resource_data.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"
#include "systems/mining/natural_resource_system.h"
#include "views/menus/stone_list_canvas.h"
#include "views/menus/stone_list_panels.h"
#include "views/world/bender.h"
#include "views/world/stone_markers.h"

namespace Velmora {
namespace {

using Stone = Ref<NaturalResourceComponent>;

/// Numbers of the tests' own, so that balancing leaves them alone: four swings break coal, and six break copper.
constexpr const char* numbers = R"({
    "QuarryCoalData": {"durability": 400, "resourceDropCount": 4},
    "QuarryOre1Data": {"durability": 600, "resourceDropCount": 3},
    "QuarryTokenData": {"durability": 100, "resourceDropCount": 1},
    "Token": {"type": "DropItemAttribute", "price": 1}
})";

// At an efficiency of 100 a swing takes 100 durability. Coal (400, 4 drops) thus gives a drop with
// each swing, and copper (600, 3 drops) one with every second swing.
class Mine : public Playtest {
public:
    // Marking coal and copper as known keeps the card for a first find from pausing play. Tests
    // about that card pass false.
    explicit Mine(std::vector<std::string> rows, bool knowsEveryDrop = true)
        : Playtest(PlaytestSetup{.floor = std::move(rows), .content = numbers}) {
        if (knowsEveryDrop) Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal", "Copper"};
        Player().currentCollectEfficiency = 100;
    }

    NaturalResourceCollectorComponent& Player() const {
        return *First<PlayerInputCompoennt>().owner->GetComponent<NaturalResourceCollectorComponent>();
    }

    // Matches the id, which is the stone's column and row, and returns an empty reference once the
    // stone is gone. To read a stone after it breaks, keep a reference from before.
    Stone StoneAt(int column, int row = 0) const {
        for (const Stone& stone : All<NaturalResourceComponent>())
            if (stone->id == Vec2Int{column, row}) return stone;
        return {};
    }

    /// Stands at the left of a stone.
    void StepUpTo(int column) { Walk(Cell(column, 0) - Axis::right * 1.4f); }

    // A failed ASSERT leaves only this helper, so the calling test records the failure and goes
    // on.
    void Break(int column) {
        StepUpTo(column);
        ASSERT_TRUE(RunUntil([&] { return !StoneAt(column); }));
    }

    // Captured drops are skipped, so what the player carries is not counted.
    int Lying(const std::string& id) const {
        return static_cast<int>(std::ranges::count_if(All<DropItemComponent>(), [&](Ref<DropItemComponent> drop) {
            return !drop->isCaptured && drop->attribute->id == id;
        }));
    }

    /// Fails when the cell has more than one.
    NaturalResourceSaveData RecordAt(int column) const {
        std::vector<NaturalResourceSaveData> found;
        for (const auto& record : SavedFloor().naturalResources)
            if (record->posID == Vec2Int{column, 0}) found.push_back(*record);
        // With no record at all, at() throws after this failure, so a test never goes on with an
        // invented record.
        EXPECT_EQ(found.size(), 1u);
        return found.at(0);
    }
};

TEST(Mining, AStoneReleasesItsDropsInStepsAndNeverMoreThanItHas) {
    struct Case {
        int full, drops, durability, held;
    };
    // The rows with 10 durability and 3 drops fit steps of 10 / 3 = 3 damage: 2 damage releases
    // nothing, 3 the first drop, 8 has released two and 9 all three. Overkill at -5 must not give
    // a negative count. With more drops than durability (2 and 5) all are held until the stone
    // breaks. For 9 and 5 the step is 1, so the drops run out before the durability does.
    for (const Case& c : {Case{10, 3, 8, 3},
                          {10, 3, 7, 2},
                          {10, 3, 2, 1},
                          {10, 3, 1, 0},
                          {10, 3, -5, 0},
                          {2, 5, 1, 5},
                          {2, 5, 0, 0},
                          {10, 0, 5, 0},
                          {9, 5, 1, 0}}) {
        NaturalResourceData data;
        data.durability = c.full;
        data.resourceDropCount = c.drops;
        EXPECT_EQ(NaturalResourceSystem::GetRemainDropCount(data, c.durability), c.held)
            << c.drops << " drops at " << c.durability << " of " << c.full;
    }
}

TEST(Mining, StandingStillBreaksStonesAndStacksTheirDropsUpToTheCapacity) {
    Mine game{{"P . c c"}};
    // Two coal stones give 8 drops for a stack of 6, so 2 have to stay on the ground.
    game.Player().currentItemCapacity = 6;
    game.StepUpTo(2);
    ASSERT_TRUE(game.RunUntil([&] { return !game.StoneAt(2); }, 2.5f));
    game.Break(3);
    game.Wait(1.5f);

    EXPECT_FALSE(game.Player().isCollecting);
    ASSERT_EQ(game.Player().dropItems.size(), 6u);
    // Each drop must hang on the slot of its own index, so a gap or a shared slot fails here.
    for (size_t index = 0; index < 6; ++index)
        EXPECT_EQ(game.Player().dropItems[index]->owner->transform->Parent(), game.Player().bender->slots[index]);
    EXPECT_EQ(game.Lying("Coal"), 2);
    EXPECT_TRUE(game.Shows("6/6"));

    // What was carried goes back to its stone, and broken stones stay away.
    game.Restart();
    game.Wait(1);
    EXPECT_TRUE(game.All<NaturalResourceComponent>().empty());
    // The 6 that were carried and the 2 that never left the ground.
    EXPECT_EQ(game.Lying("Coal"), 8);
}

TEST(Mining, WalkingAwayStopsItAndTheDamageOutlastsARestart) {
    Mine game{{"P . . c"}};
    game.StepUpTo(3);
    ASSERT_TRUE(game.RunUntil([&] { return game.StoneAt(3)->durability == 200; }));
    game.Walk(Playtest::Cell(0, 0));
    game.Wait(1);
    EXPECT_EQ(game.StoneAt(3)->durability, 200);

    game.Restart();
    const Stone stone = game.StoneAt(3);
    EXPECT_EQ(stone->durability, 200);
    // A stone restored with damage must look damaged at once, with its health bar and animator
    // present and the plain model switched off.
    EXPECT_TRUE(stone->healthBar && stone->stoneAnimator);
    EXPECT_FALSE(stone->model->IsActiveSelf());
}

TEST(Mining, TheFirstDropOfAKindPausesPlayAndThoseThatFellMeanwhileAreStillPickedUp) {
    Mine game{{"P . c"}, false};
    // A swing of 300 takes coal from 400 to 100 and releases three drops together, so two more are
    // out when the card for the first one stops play.
    game.Player().currentCollectEfficiency = 300;
    game.StepUpTo(2);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("New find!"); }));
    game.Wait(2);
    // While the card is open neither the stone nor the stack may change.
    EXPECT_EQ(game.StoneAt(2)->durability, 100);
    EXPECT_EQ(game.Player().dropItems.size(), 1u);

    game.Press("OK");
    ASSERT_TRUE(game.RunUntil([&] { return game.Player().dropItems.size() == 4; }));
    game.Wait(1);
    game.Press("StoneListButton");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("x4"));
    EXPECT_FALSE(game.Stat().playable);
    game.Press("Close");
    EXPECT_TRUE(game.Stat().playable);
}

TEST(Mining, TheNewFindCardNamesTheKindAndWhatEachIsWorth) {
    struct Find {
        const char* floor;
        const char* name;
        const char* worth;
        const char* price;
    };
    // Coal is not sold: it drills a metre of depth.
    for (const Find& find : {Find{"P . c", "Coal", "Each drills", "1"}, {"P . 1", "Copper", "Each is worth", "30"}}) {
        // Each kind needs a new game, as a find is new only once. At 300 a swing, the first one
        // already releases a drop from either stone, since the steps are 100 for coal and 200 for
        // copper.
        Mine game{{find.floor}, false};
        game.Player().currentCollectEfficiency = 300;
        game.StepUpTo(2);
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows("New find!"); })) << find.name;
        game.Wait(1);
        const NewStonePanel& card = *game.First<StoneListUIComponent>().canvas->newStonePanel;
        EXPECT_EQ(card.nameText->PlainText(), find.name);
        EXPECT_EQ(card.worthText->PlainText(), find.worth);
        EXPECT_EQ(card.coinPriceText->PlainText(), find.price);
    }
}

TEST(Mining, ATokenIsPaidOnceEvenWithAFullStackAndAnInstantQuit) {
    Mine game{{"P . $"}};
    // Reads the save itself, and gives 0 while the currency has no record yet.
    const auto tokens = [&] {
        const auto& held = game.Saved<PlayerInGameSaveData>().currencies->current;
        const auto record = std::ranges::find(held, "Token", &CurrencySaveData::id);
        return record == held.end() ? 0 : (*record)->count;
    };
    const int before = tokens();
    // Without any room in the stack, a token that needed a slot could not be paid.
    game.Player().currentItemCapacity = 0;
    game.StepUpTo(2);
    ASSERT_TRUE(game.RunUntil([&] { return tokens() > before; }));
    EXPECT_TRUE(game.Player().dropItems.empty());

    // The wait above ends as soon as the tokens rise, so the restart follows at once. A token
    // still recorded as lying at its stone would now turn up again.
    game.Restart();
    game.Wait(1);
    EXPECT_EQ(tokens(), before + 1);
    EXPECT_EQ(game.Lying("Token"), 0);
}

TEST(Mining, AtTheQuotaCoalBecomesRockOnceAndTheStackClosesUp) {
    Mine game{{"P . c . 1 . . . c"}};
    game.Break(2);
    game.Break(4);
    // Takes half of the far stone's 400 and leaves two coal drops beside it. The stack meanwhile
    // receives 4 coal and 3 copper, which makes seven.
    game.Hub().onHitDamage(game.StoneAt(8), 200, {});
    game.Wait(1.5f);
    ASSERT_EQ(game.Player().dropItems.size(), 7u);

    game.Hub().onNormaClear();
    game.Wait(1);
    // The four coal drops leave the stack and the copper closes up into slots 0 to 2. The two
    // drops lying at the far stone become copper, and the stone keeps its share of damage: 200 of
    // 400 turns into 300 of 600.
    ASSERT_EQ(game.Player().dropItems.size(), 3u);
    for (size_t index = 0; index < 7; ++index)
        EXPECT_EQ(game.Player().bender->slots[index]->ChildCount(), index < 3 ? 1 : 0) << index;
    EXPECT_TRUE(game.Shows("3/"));
    EXPECT_EQ(game.Lying("Coal"), 0);
    EXPECT_EQ(game.Lying("Copper"), 2);
    EXPECT_EQ(game.StoneAt(8)->durability, 300);
    EXPECT_EQ(game.RecordAt(2).unpickedDropCount, 0);

    // The one rock of the pool now serves two cells in turn, and each keeps its own drops.
    for (int restart = 0; restart < 2; ++restart) {
        // The second pass starts from a game that was itself restored, so drops lost or doubled by
        // restoring would show.
        game.Restart();
        game.Wait(1);
        ASSERT_EQ(game.All<NaturalResourceComponent>().size(), 1u);
        const Stone rock = game.StoneAt(8);
        EXPECT_EQ(rock->naturalResourceData->dropItemAttribute->id, "Copper");
        EXPECT_EQ(rock->durability, 300);
        EXPECT_EQ(rock->assignPoints.size(), 4u);
        EXPECT_EQ(game.RecordAt(8).dropItemID, "Copper");
        // Three that were carried, now back at column 4, and two at column 8.
        EXPECT_EQ(game.Lying("Copper"), 5);
        for (const auto& drop : game.All<DropItemComponent>())
            EXPECT_LT(Distance(drop->owner->transform->Position(), Playtest::Cell(drop->parentResourceID.x, 0)), 2);
    }
}

TEST(Mining, ARockThatIsReusedStartsAfresh) {
    Mine game{{"P . c . . . . . . . 1"}};
    game.Hub().onNormaClear();
    // Keeps the object that replaced the coal, to recognise it when it comes back at another cell.
    const Stone rock = game.StoneAt(2);
    game.Break(2);

    // A coal stone that comes into view only now takes the broken rock from the pool.
    const Ref<Entity> coal = EntityOf(Instantiate(Engine::Current().GetContent().FindTemplate("QuarryCoal")));
    // Position and id are set before the spawn is announced, so that the rock taking over appears
    // at column 6 and keeps its record there.
    coal->transform->SetPosition(Playtest::Cell(6, 0));
    coal->GetComponent<NaturalResourceComponent>()->id = {6, 0};
    game.Hub().onSpawnedEntity(coal);

    ASSERT_EQ(game.StoneAt(6), rock);
    EXPECT_EQ(rock->durability, 600);
    EXPECT_FALSE(rock->stoneAnimator || rock->healthBar || rock->playerCollector);
    EXPECT_TRUE(rock->model->IsActiveInHierarchy());
    EXPECT_EQ(rock->assignPoints.size(), 4u);
    game.Break(6);
    EXPECT_EQ(game.RecordAt(6).currentDurability, 0);
}

TEST(Mining, OfSeveralRecordsForACellTheFirstWins) {
    Mine game{{"P . c"}};
    // The stone must come back with 100, not 400, and RecordAt also fails if the second record is
    // still in the save.
    game.SavedFloor().naturalResources = {std::make_shared<NaturalResourceSaveData>(Vec2Int{2, 0}, "Coal", 100),
                                          std::make_shared<NaturalResourceSaveData>(Vec2Int{2, 0}, "Coal", 400)};
    game.Restart();
    EXPECT_EQ(game.StoneAt(2)->durability, 100);
    EXPECT_EQ(game.RecordAt(2).currentDurability, 100);
}

TEST(Mining, TheChoiceOfStoneHoldsWhileThePlayerMinesAndThenMovesToTheNext) {
    Mine game{{"P . c", ". . c"}};
    game.Walk(Playtest::Cell(2, 0) + Vec3{-1.3f, 0, -0.7f});
    ASSERT_TRUE(game.RunUntil([&] { return game.Player().isCollecting; }));
    const Stone first = game.Player().naturalResource;
    // Either stone may be chosen first. 1 - y gives the row of the other one: 0 becomes 1, and 1
    // becomes 0.
    const Stone second = game.StoneAt(2, 1 - first->id.y);
    ASSERT_EQ(game.First<CollectorColliderComponent>().HitResourceList.size(), 2u);

    // The kept references still tell the durability after a stone breaks. The second stone must be
    // untouched at 400 by then, which shows that no swing went to it early.
    ASSERT_TRUE(game.RunUntil([&] { return first->durability == 0; }));
    EXPECT_EQ(second->durability, 400);
    EXPECT_TRUE(game.RunUntil([&] { return second->durability == 0; }));
}

}  // namespace
}  // namespace Velmora
