/*
 * Runs the scenes around the game itself: the loading screen, the test scene for the interface and
 * the one that bakes vertex animations. Each Playtest here can be held back from starting, so that
 * a scene is chosen before it boots. The tests then press buttons or wait, and look at the
 * objects, texts or textures that result. Some pure helper functions of the interface scene are
 * checked without booting anything.
 */
#include "app/game_main.h"
#include "debug/tools/ui_test.h"
#include "debug/tools/vertex_bakers.h"
#include "engine/scene/scenes.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

// The scene must be set before Boot. Calling this again on the same game boots it afresh, so one
// Playtest can serve many cases.
void StartIn(Playtest& game, const std::string& scene) {
    game.options.scene = scene;
    game.Boot();
    game.Wait(3);
}

TEST(LoadingScene, CoversTheGameUntilItIsSetUpAndThenGoes) {
    // The loading scene is reached in two ways: by a scene change from a running game, and as the
    // scene that the game boots into.
    for (bool isFirstScene : {false, true}) {
        Playtest game{{.floor = {"P . ."}, .start = !isFirstScene}};
        if (isFirstScene) {
            game.options.scene = "LoadingScene";
            game.Boot();
        } else {
            game.Main().onChangeScene({"LoadingScene"});
        }
        ASSERT_TRUE(game.RunUntil([] { return bool(Scenes::FindObject("LoadingScreen")); }));
        game.WaitUntilReady();
        // The screen outlasts the moment the game is ready: it still stands 1.5 seconds later and
        // is gone by 2.5.
        game.Wait(1.5f);
        EXPECT_TRUE(Scenes::FindObject("LoadingScreen"));
        game.Wait(1);
        EXPECT_FALSE(Scenes::FindObject("LoadingScreen"));
        // Walking shows that the floor takes input once the screen has gone.
        game.Walk(Playtest::Cell(2, 0));
    }
}

TEST(UIHarness, EachButtonDrivesItsCanvas) {
    // Each case lists the buttons to press in order and the text that must be on screen after the
    // last one.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Add coal", "Add coal", "Show depth"}, "2m"},
        {{"Show quest", "Count quest", "Count quest", "Hide quest", "Show quest"}, "Break stones"},
        {{"Add stone", "New stone"}, "12"},
        {{"New treasure"}, "Lucky Star"},
        {{"Hide upgrades", "Show upgrades"}, "123"},
        {{"Tent price", "Add coin", "Add coin", "Add coin", "Pay tent"}, "47"},
        {{"Set missions", "Missions"}, "1h  1m  1s"},
        {{"Sale buttons", "Sale panel"}, "Golden Hour SALE"},
        {{"Show swipe", "Hide swipe", "Health bar", "Lose health", "Assign arrow", "Guide arrow", "Add stone"}, "1/10"},
    };
    Playtest game{{.start = false}};
    for (const auto& [presses, shown] : cases) {
        StartIn(game, "UITestScene");
        for (const std::string& label : presses) {
            game.Press(label);
            // Gives each press time to play out before the next one.
            game.Wait(1);
        }
        EXPECT_TRUE(game.Shows(shown)) << shown << " in " << testing::PrintToString(game.Texts());
    }
}

TEST(UIHarness, PaysNoMoreThanIsHeldAndCountsDownInWholeUnits) {
    // Returns what is left of the price and of the purse. The payment is the smallest of step,
    // price and purse: 5 from 50 and 20 leaves 45 and 15, a price of 3 takes just 3 of 20, and a
    // purse of 1 pays 1 of 3.
    EXPECT_EQ(UITest::CalculateSubstraction(5, 50, 20), std::pair(45, 15));
    EXPECT_EQ(UITest::CalculateSubstraction(5, 3, 20), std::pair(0, 17));
    EXPECT_EQ(UITest::CalculateSubstraction(5, 3, 1), std::pair(2, 0));
    // 10000 seconds are 2 * 3600 + 46 * 60 + 40. In the next case the fraction is cut off, not
    // rounded up to 2 minutes, and the empty hours are left out.
    EXPECT_EQ(UITest::CountdownText(10000), "2h 46m 40s");
    EXPECT_EQ(UITest::CountdownText(119.9), "1m 59s");
}

TEST(VertexBakers, BothBakeTheSameMovement) {
    Playtest game{{.start = false}};
    StartIn(game, "VertexBakeScene");
    const auto& byClip = Scenes::FindFirst<ClipVertexBaker>()->textures;
    const auto& byAnimator = Scenes::FindFirst<AnimatorVertexBaker>()->textures;
    // Two clips with three textures each: 0 to 2 belong to HumanRun and 3 to 5 to HumanSwing, with
    // positions first and tangents last.
    ASSERT_EQ(byClip.size(), 6u);
    ASSERT_EQ(byAnimator.size(), 6u);
    EXPECT_EQ(byClip[3].name, "ByClip.HumanSwing.posTex");
    EXPECT_EQ(byAnimator[2].name, "ByAnimator.HumanRun.tangentTex");
    // Half a second is 10 samples.
    EXPECT_EQ(byClip[3].size.y, 16);
    // Sizes are powers of two, so the 10 samples above take 16 rows.
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(byClip[3].size.x)));
    // The middle texture of a clip holds directions, which have length 1.
    EXPECT_NEAR(glm::length(Vec3(byClip[1].At({0, 0}))), 1, 0.01);

    // 0 and 3 are the position textures of the two clips.
    for (int index : {0, 3}) {
        float difference = 0, movement = 0;
        for (Vec2Int texel{0}; texel.y < byClip[index].size.y; ++texel.y)
            for (texel.x = 0; texel.x < byClip[index].size.x; ++texel.x) {
                const Vec4 position = byClip[index].At(texel);
                difference = std::max(difference, glm::distance(position, byAnimator[index].At(texel)));
                // Measures how far a texel's column strays from its first row. Without this, two
                // bakers that both recorded a still figure would pass the comparison.
                movement = std::max(movement, glm::distance(position, byClip[index].At({texel.x, 0})));
            }
        EXPECT_LT(difference, 0.01f);
        EXPECT_GT(movement, 0.2f);
    }
}

}  // namespace
}  // namespace Velmora
