/*
 * Plays the floor map as a player meets it: opened by walking up to the sign, used to choose a
 * floor or an area, and closed again. The tests write the saved progress they need, open the map
 * through OpenMap or straight through the hub, and then read the save, the screen and whether play
 * is on. The helpers let 0.6 seconds pass after a step, so that what follows meets a settled
 * panel.
 */
#include <gtest/gtest.h>

#include "engine/widgets/rect_transform.h"
#include "model/components/menu_components.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"
#include "views/menus/floor_map_canvas.h"

namespace Velmora {
namespace {

const PlaytestSetup signFloor{.floor = {". . M . . . ?", "P . . . . . ."}};

void OpenMap(Playtest& game) {
    // Columns and rows count from 0, so this is the cell right below the M, two steps from the
    // player's start at Cell(0, 1).
    game.Walk(Playtest::Cell(2, 1));
    game.Wait(0.6f);
}

void PressAndSettle(Playtest& game, const char* label) {
    game.Press(label);
    game.Wait(0.6f);
}

int Tokens(Playtest& game) {
    // This is the saved balance, not the counter on screen; a save without a Token entry counts as
    // 0.
    for (const auto& balance : game.Saved<PlayerInGameSaveData>().currencies->current)
        if (balance->id == "Token") return balance->count;
    return 0;
}

TEST(FloorMap, TheSignOpensItOnceAVisitAndOnlyUnlockedFloorsCanBePicked) {
    Playtest game{signFloor};
    // One clear floor opens the second and leaves the third locked, which the two taps further
    // down rely on.
    game.SavedFloor().isClear = true;
    OpenMap(game);
    EXPECT_FALSE(game.Stat().playable);
    EXPECT_FALSE(game.Shows("World Map") || game.HasButton("LevelUpArea"));

    // Going to the floor that the player is on only closes the map, and the sign stays quiet.
    const Ref<Entity> sign = game.Find("ShowMapCanvasComponent").at(0);
    PressAndSettle(game, "GoToFloor");
    game.Tap({270, 700});
    game.Wait(2);
    EXPECT_TRUE(sign && game.Stat().playable);

    // Stepping off the sign ends the visit; without it the second OpenMap would find the sign
    // still quiet.
    game.Walk(Playtest::Cell(0, 1));
    OpenMap(game);
    game.Tap({250, 480});  // the second row
    game.Tap({250, 605});  // the third, which is locked
    // The tap on the locked row must not have moved the choice, so this still goes to the second
    // floor.
    PressAndSettle(game, "GoToFloor");
    game.WaitUntilReady();
    EXPECT_EQ(game.SavedFloor().id, "quarry_02");
}

TEST(FloorMap, AnAreaOpensOnItsSelectedFloorAndMarksItOnlyWhereThePlayerIs) {
    Playtest game{signFloor};
    game.Hub().onChangeFloor("quarry_02");
    // Readiness has to drop first, or the wait after it could end at once on the old floor.
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsReady(); }));
    game.WaitUntilReady();
    for (const auto& floor : game.Store().GetSaveData<FloorGroupListSaveData>()->floorGroups.at(1)->floors)
        floor->isClear = floor->id != "ice_04";
    game.Hub().onShowFloorMap();
    game.Wait(0.6f);

    const Ref<FloorMapCanvas> canvas = game.Find("FloorMapComponent").at(0)->GetComponent<FloorMapComponent>()->canvas;
    const Ref<SceneObject> shaft = canvas->Self().Find("Floors/Panel/Body/Frame/Shaft");
    RectTransform& column = *shaft->Find("Content")->Get<RectTransform>();
    const Ref<SceneObject> marker = shaft->Find("Content/Column/Here");
    // The player is on the area's second floor; the ice has three floors clear and so its fourth open.
    for (const auto [area, row, isMarked] : {std::tuple{"Quarry", 1, true}, {"Ice", 3, false}}) {
        PressAndSettle(game, area);
        RectTransform& selected = *shaft->Find("Content/Column/Rows")->Child(row)->Get<RectTransform>();
        // The column is shifted by one row height per row: one height for row 1 in Quarry, three
        // for row 3 in Ice.
        EXPECT_FLOAT_EQ(column.AnchoredPosition().y, selected.Height() * static_cast<float>(row)) << area;
        ASSERT_EQ(marker->IsActiveInHierarchy(), isMarked) << area;
        if (isMarked) {
            const float markerY = marker->Get<RectTransform>()->ScreenRect().Center().y;
            EXPECT_GT(markerY, selected.ScreenRect().min.y);
            EXPECT_LT(markerY, selected.ScreenRect().max.y);
        }
        PressAndSettle(game, "CloseFloors");
    }
}

TEST(FloorMap, AClearedAreaLevelsUpOnceFromTheIslands) {
    Playtest game{signFloor};
    for (const auto& floor : game.SavedGroup().floors) floor->isClear = true;
    const int tokens = Tokens(game);
    OpenMap(game);
    PressAndSettle(game, "Ice");
    EXPECT_FALSE(game.HasButton("LevelUpArea"));
    PressAndSettle(game, "CloseFloors");
    EXPECT_FALSE(game.Stat().playable) << "the islands are still open";

    PressAndSettle(game, "Quarry");
    PressAndSettle(game, "LevelUpArea");
    game.Press("LetsGo");
    // Hiding the map in the middle of the level-up must not hand control back; play is still off
    // 2.3 seconds later.
    game.Hub().onHideFloorMap();
    game.Wait(2.3f);
    EXPECT_TRUE(game.Shows("LEVEL UP!"));
    EXPECT_FALSE(game.Stat().playable);
    EXPECT_EQ(game.SavedGroup().level, 1);

    game.Wait(0.4f);
    game.WaitUntilReady();
    game.Restart();
    EXPECT_EQ(game.SavedGroup().level, 2);
    EXPECT_FALSE(game.SavedFloor().isClear);
    EXPECT_EQ(Tokens(game), tokens + 150);
}

// Where the way goes on is drawn larger, so that a newcomer's eye goes to it first: from a cleared area the next one,
// and from one that is not cleared yet that one, not the area after it, which opens as soon as it is entered.
TEST(FloorMap, TheAreaWhereTheWayGoesOnStandsOut) {
    Playtest game{signFloor};
    for (const auto& floor : game.SavedGroup().floors) floor->isClear = true;
    // A button that is not on screen has area 0, which any visible button would beat, hence the
    // check that the smaller one is there before each comparison.
    const auto areaOf = [&](const char* name) {
        for (const VisibleButton& button : game.OnScreen().buttons)
            if (button.name == name) return button.rect.Size().x * button.rect.Size().y;
        return 0.0f;
    };
    OpenMap(game);
    ASSERT_GT(areaOf("Quarry"), 0);
    EXPECT_GT(areaOf("Ice"), 1.2f * areaOf("Quarry"));

    game.Hub().onHideFloorMap();
    game.Hub().onChangeFloor("ice_01");
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsReady(); }));
    game.WaitUntilReady();
    game.Hub().onShowFloorMap();
    game.Wait(0.6f);
    ASSERT_GT(areaOf("Magma"), 0) << "open, as the ice has been entered";
    EXPECT_GT(areaOf("Ice"), 1.2f * areaOf("Magma"));
}

TEST(FloorMap, HidingAClosedMapGivesNoControlBack) {
    Playtest game{signFloor};
    // Something other than the map has stopped play here, so hiding a map that is not open must
    // leave it stopped.
    game.Hub().onChangePlayable(false);
    game.Hub().onHideFloorMap();
    EXPECT_FALSE(game.Stat().playable);
}

}  // namespace
}  // namespace Velmora
