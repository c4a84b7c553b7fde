/*
 * Feeds single command lines to the script runner of a driven game and reads its JSON answers. The
 * tests cover which commands are accepted, how screen and time are measured, and whether answers
 * stay right while a floor is being changed.
 */
#include "drive/script.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "model/save/floor_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

// "Lid" comes after "Buried", is larger and catches touches, so "Buried" is a button that cannot
// be pressed. The label of "Low" breaks its line, yet `press Dig here` must find it with a space.
const PlaytestSetup withButtons{.content = R"({"GameScene": {"children": {"TestCanvas": {
    "Canvas": {"sortingOrder": 50},
    "children": {
      "Low": {"RectTransform": {"anchor": "TopLeft", "size": [400, 200], "pos": [100, -600]}, "Button": {},
              "children": {"Label": {"Text": {"text": "Dig\nhere"}}}},
      "Buried": {"RectTransform": {"size": [200, 200]}, "Button": {}},
      "Lid": {"RectTransform": {"size": [300, 300]}, "Image": {"raycastTarget": true}}}}}}})"};

nlohmann::json Ask(DrivenGame& game, const std::string& line) {
    std::istringstream input(line);
    std::ostringstream output;
    const bool succeeded = RunScript(game, input, output);
    const nlohmann::json answer = nlohmann::json::parse(output.str());
    // The return value and the "ok" of the answer must agree, whatever the command.
    EXPECT_EQ(answer["ok"], succeeded) << line;
    return answer;
}

TEST(Script, AnswersEachCommandAndRefusesWhatItCannotDo) {
    Playtest game{withButtons};
    for (const char* line :
         {"ready", " wait 0.5\r", "tap 5 5", "press Low", "press Dig here", "clock -60", "key Escape", "key a",
          "network off", "focus off", "state", "find SoundComponent", "stats"})
        EXPECT_EQ(Ask(game, line)["ok"], true) << line;
    // Bad numbers, missing arguments, unknown names, a covered button and a path that cannot be
    // written are each answered with a refusal.
    for (const char* line : {"dance", "wait", "wait -1", "wait 1s", "tap 5", "press Nothing", "press Buried",
                             "focus up", "key Nonsense", "find Camera", "shot /no/such/folder/picture.png"})
        EXPECT_EQ(Ask(game, line)["ok"], false) << line;
}

TEST(Script, MeasuresTheScreenFromTheTopLeftAndTimeInFrames) {
    Playtest game{withButtons};
    const nlohmann::json buttons = Ask(game, "screen")["buttons"];
    const auto low = std::ranges::find_if(buttons, [](const auto& button) { return button["name"] == "Low"; });
    ASSERT_NE(low, buttons.end());
    // Screen units are half the canvas units here and y grows downwards: position (100, -600) and
    // size 400 by 200 become (50, 300) and 200 by 100.
    EXPECT_EQ(Vec4((*low)["x"], (*low)["y"], (*low)["w"], (*low)["h"]), Vec4(50, 300, 200, 100));
    EXPECT_FALSE(game.HasButton("Buried"));
    for (const auto& button : buttons) EXPECT_NE(button["name"], "HoldTarget") << "nobody can see it";

    const DateTime before = game.clock.now;
    Ask(game, "stats");
    Ask(game, "wait 2");
    // The earlier `stats` starts the count afresh, so 2 seconds at 60 frames a second give 120.
    EXPECT_EQ(Ask(game, "stats")["frames"], 120);
    EXPECT_EQ(game.clock.now - before, TimeSpan::FromSeconds(2));
}

TEST(Script, TellsTheStateInEveryFrameOfAFloorChange) {
    Playtest game;
    EXPECT_EQ(Ask(game, "state")["currencies"]["Token"], 0);
    game.Hub().onNextFloor();
    const std::string next = game.SavedFloor().id;
    // Serves as the condition of `RunUntil`, so the questions are asked again at every step until
    // the game is ready. The saved floor is already the next one when the change begins.
    const auto answersUntilReady = [&] {
        EXPECT_EQ(Ask(game, "state")["floor"], next);
        EXPECT_EQ(Ask(game, "find SoundComponent")["ok"], true);
        return game.IsReady();
    };
    EXPECT_TRUE(game.RunUntil(answersUntilReady));
}

}  // namespace
}  // namespace Velmora
