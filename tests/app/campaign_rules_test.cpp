// The shipped content with one mistake put into it at a time.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <ranges>

#include "app/application.h"
#include "app/registered_types.h"
#include "engine/assets/content.h"

namespace Velmora {
namespace {

/// A camp, with these rows behind a seam of ore. `MistakesWith` asks for 10 coal on such a floor, and prices its ore
/// so that one stone pays for the upgrades.
ContentFile FloorWith(const std::string& lastRows) {
    // Complaints count rows and columns from 0, so these three rows are 0 to 2 and `lastRows`
    // begins at row 3: its second line is the "row 4" of the cases below. The `1` at column 3 is
    // the one gap in the `#` cells of row 2, and so the rows that the tests pass in have a `.`
    // right under it, at column 3 of their first line.
    return {"quarry_01.map", "L . D . . . U . T . M\n. . . . . P . . . . .\n# # # 1 # # # # # # #\n" + lastRows};
}

// The entries come as `"name": value` pairs joined by commas, without outer braces and without a
// comma at the end, since the braces are put round them here. The path does not end in `.map`, so
// `MistakesWith` adds nothing of its own to such a change.
ContentFile Change(const std::string& entries) { return {"change.json", "{" + entries + "}"}; }

// Loads the shipped content with this one file laid over it and returns the complaints, an empty
// list when there are none. Registry and content are built anew in each call, so no mistake
// carries over into the next case, at the price of a full load each time. The registry is declared
// before the content that is made from it, and so outlives it.
std::vector<std::string> MistakesWith(const ContentFile& mistake) {
    TypeRegistry types;
    RegisterGameTypes(types);
    std::vector<ContentFile> overrides{mistake};
    // A floor as small as those drawn here could not meet the shipped quota or prices. With a
    // quota of 1000 and a margin of 0.01 it must yield 1000 * 0.01 = 10 coal, and a stone at 400
    // covers the 302 that the upgrades cost. Other changes are judged against the shipped numbers,
    // so they skip this.
    if (mistake.path.ends_with(".map"))
        overrides.push_back(Change(
            R"("quarry_01": {"type": "FloorDefinition", "coalNorma": 1000}, "CampaignRules": {"coalMargin": 0.01},)"
            R"("Copper": {"type": "DropItemAttribute", "price": 400})"));
    Content content(types);
    return Application::LoadContent(content, ReadContentFolder(Application::DefaultContentFolder()), overrides);
}

/// Changes one of a template's records.
std::string Record(const std::string& owner, const std::string& record) {
    // Gives one entry for `Change`, again without outer braces: for "Player" and
    // `"RiderComponent": null` it is `"Player": {"EntityComponent": {"components":
    // {"RiderComponent": null}}}`. The three braces at the end close the components, the
    // EntityComponent and the owner, so the record itself must be balanced.
    return '"' + owner + R"(": {"EntityComponent": {"components": {)" + record + "}}}";
}

// Whether a floor can be finished: its coal and ore suffice, everything on it can be reached, its
// railway is whole, and the quests and upgrades ask for nothing that the floors lack.
TEST(CampaignRules, RefuseContentThatCannotBePlayedThrough) {
    // The seam that most floors below share, as row 3. The cases show how it adds up: with `x`
    // before the `C` only the `c` is reached and gives 4, and `c c` gives 8, which is under 10. So
    // the `C` must bring at least 6 for this row to pass. A `~` in place of the `>` leaves 0.
    const std::string coal = "# # # . > c C\n";
    // The sound floor comes first: only because it draws no complaint can the complaints below be
    // put down to what each case changes. Its railway runs from `S` at column 0 to `G` at column
    // 10, just the 10 columns apart that are asked for.
    EXPECT_THAT(MistakesWith(FloorWith(coal + "S = = = = = = = = = G")), testing::IsEmpty());

    // Each override stands beside a part of the complaint it must draw. Maps are written out in
    // full where the mistake lies in the first three rows, which `FloorWith` fixes. The railway
    // cases vary the good row 4: a gap at column 4 makes the track end at column 3, a `=` below
    // column 2 gives that cell a third neighbour, a `G` one row down makes the track enter it
    // round a bend, and one `=` fewer leaves the ends 9 columns apart.
    const std::pair<ContentFile, const char*> cases[] = {
        {FloorWith("# # # . ~ c C"), "quarry_01: the coal within reach gives 0"},
        {FloorWith("# # # . > c x C"), "the coal within reach gives 4"},
        {FloorWith("# # # . > c c"), "gives 8, less than 0.01 times the quota of 1000"},
        {FloorWith(coal + "? #"), "the chest at column 0, row 4 cannot be reached"},
        {{"quarry_01.map", ". . D . . . U . T . M\n. . . . . P . . . . .\n1 C C"}, "needs a storage space"},
        {FloorWith(coal + "K #"), "the cage at column 0, row 4 cannot be reached"},
        {FloorWith(coal + "# # # T"), "exactly one \"tent\" cell, and has 2"},
        {{"quarry_01.map", "L . D . . . U . T . M\n. . . . . P . . . . x\n1 C C"},
         "below the \"mapSign\" cannot be reached"},
        {{"quarry_01.map", "L . D . . . U . T . M\n. P . . . . . . . . .\n1 C C"}, "\"mapSign\" is too far"},
        {{"quarry_01.map", "L . U . T . M . D\n. . . . P . . . .\n1 C C"}, "the gate cannot be reached"},
        {{"quarry_01.map", "L . D . . . U . T . M\n. . . . . P . . . . .\n2 C C"}, "needs a \"rockA\" cell"},
        {{"quarry_01.map", "L . D . . . U . T . M\n. . . . . P . . . . .\n# # # # # # # # # # #\n1 C C"},
         "the ore within reach sells for 0, less than the 302 that its upgrades cost"},
        {Change(R"("Silver": {"type": "DropItemAttribute", "price": 1})"), "quarry_02: the ore within reach sells for"},
        {{"quarry_01.map", "L . D ? . . U . T . M\n. . . . . P . . . . .\n1 C C"},
         "the chest at column 3, row 0 cannot be reached"},
        {FloorWith(coal + "# c #"), "no assign point of the \"coal\" at column 1, row 4 is on walkable ground"},
        {FloorWith(coal + "S = = = . = = = = = G"), "breaks off at column 3, row 4"},
        {FloorWith(coal + "S = = = = = = = = = G\n. . ="), "forks at column 2, row 4"},
        {FloorWith(coal + "S = = = = = = = = = =\n. . . . . . . . . . G"), "straight at both ends"},
        {FloorWith(coal + "S = = = = = = = = G"), "10 columns or 22 rows apart"},
        {Change(R"("PlayerPickaxe": {"type": "UpgradeType", "initCoinPrice": 180})"), "the first level costs 0"},
        {Change(R"("StandardGifts": {"gifts": [[0.5, "FoundCoins"]]})"), "other than coins"},
        {Change(R"("ResourcesData": {"fieldItemRandomDrop": ["GoldenPickaxe"]})"), "\"Scooter\" exactly once"},
        {Change(R"("Quarry4Chain": {"questLists": ["GoDownQuest"]})"), "quarry_04: the quest \"go_down\" waits"},
        {Change(R"("TutorialPickaxe": {"goalCount": 11})"), "more than the floor's 10 levels"},
        {Change(R"("TutorialDigDeep": {"goalCount": 9999})"), "coal that the drill takes"},
        {Change(R"("TutorialChain": {"questLists": ["GoDownQuest"]})"), "\"tutorial_hire\" reveals a building"},
        {Change(R"("DailyStones": {"id": "go_down"})"), "another quest or mission has the id \"go_down\""},
        {Change(R"("DailyCoal": {"missionCountTypeAttribute": {"isFromNow": false}})"), "must count from now"},
        {Change(R"("DailyMissions": {"implementedMissions": ["DailyLogin"]})"), "in both fixedMissions"},
    };
    // Other complaints may come along, since one mistake can break several rules, so only the
    // expected one is looked for. The text of the override is printed to tell which case failed.
    for (const auto& [mistake, complaint] : cases)
        EXPECT_THAT(MistakesWith(mistake), testing::Contains(testing::HasSubstr(complaint))) << mistake.text;
}

// The changes of one load become a single JSON object, so no two of them may have the same
// top-level name; that is why the mistakes in "Player" are spread over several loads. Some changes
// also lean on a neighbour: "SwipeHint" uses the controller "ShownFirst" that the "CagePrompt"
// change before it defines, so these two must stay in one load. A new mistake belongs in a load
// where its name is still free and where it hides none of the others.
TEST(CampaignRules, RefuseValuesThatTheSystemsDoNotExpect) {
    // Mistakes in unrelated places share a load, which is slow.
    const std::vector<std::pair<std::string, const char*>> loads[] = {
        {{R"("CoreSettings": {"utilityPresenters": {"HapticsUtility": null}})", "needs HapticsUtility"},
         {R"("NotificationSettings": {"repeatNotificationInitInterval": 1})", "120 minutes apart"},
         {R"("MinerSweat": {"active": false})", "MinerSweat: a pooled template must be active"},
         {Record("Player", R"("RiderComponent": null)"), "Player: needs a RiderComponent"},
         {Record("Miner", R"("BuggageHolderComponent": null)"), "Miner: needs a BuggageHolderComponent"},
         {Record("Tent", R"("MinionIncreaseAreaComponent": null)"), "in one entity with its hiring area"},
         {Record("SceneFloor", R"("FloorGridGeneratorComponent": {"generateRangeZ": [-25, 25]})"), "cover -25 to 35"},
         {R"("GameScene": {"children": {"MainCamera": {"Camera": {"fieldOfView": 60}}}})", "is at most 40"},
         {R"("QuestHud": {"active": false})", "the canvas root \"QuestHud\" must start active"},
         {R"("BridgeRepairPrompt": {"active": false})", "repair prompt must start active"},
         {R"("RepairPromptStates": {"start": "show"})", "Minecart: \"Prompt\" must start unseen"},
         {R"("TntSingle": {"costCount": 25})", "1 TNT for 40 tokens"},
         {R"("TntForAd": {"id": "FreeTnt"})", "\"TntForAd\" is not in shopFreeItemAttributes"},
         {R"("Legend": {"sceneryAhead": 10})", "must reach 14 cells ahead"},
         {R"("MapSign": {"children": {"Board": {"BoxCollider": {"size": [7, 2, 1]}}}})",
          "the \"mapSign\" covers more than the eight cells around its own"},
         {R"("QuarryOre1": {"children": {"Top": {"position": [0, 3, 0]}}})",
          "the assign point \"QuarryOre1/South\" must stand on the ground"},
         {R"("Rail": {"RailwayMultiDirection": {"cornerMesh": "RailStraightMesh"}})",
          "must join the sides at -x and -z"},
         {R"("Minecart": {"children": {"RearBoard": {"scale": 0.5}}})",
          "the cart's seat \"RearSeat\" must have scale 1"},
         {R"("TutorialHire": {"actOnStarted": [{"type": "TQResponse_LookTent"}]})",
          "the response that reveals the tent"}},
        {{R"("CoreSettings": {"utilityPresenters": [{"type": "AnalyticsUtility"}, {"type": "AdvertizementUtility"}]})",
          "advertising must be set up before analytics"},
         {Record("Player", R"("MoveComponent": {"baseSpeed": 6})"), "baseSpeed must be 1"},
         {R"("Human": {"parameters": {"MiningSpeed": 0}})", "\"MiningSpeed\" of 1"},
         {R"("Miner": {"tag": ""})", "the tag \"PicMan\""},
         {R"("QuarryCoal": {"BoxCollider": {"size": [1.7, 1.6, 1.4]}})", "QuarryCoal: its collider must be wider"},
         {R"("QuarryOre1": {"BoxCollider": {"size": [1.7, 1, 1.7]}})", "QuarryOre1: its collider must span"},
         {R"("SceneSound": {"children": {"Music": {"EntityComponent": {}}}})", "\"Music\" becomes no entity"},
         {R"("ShopMenu": {"ShopPanel": {"shopEachRootPanels": ["DailyOffers", "Explosives", "Boosts", "Tokens", "NoAds"]}})",
          "the section at index 4"},
         {R"("Legend": {"cells": {"?": {"id": "box"}}})", "needs the id \"chest\""},
         {R"("DailyTokens": {"id": "Tokens"})", "must be its card's itemId"},
         {R"("ResourcesData": {"sellStoneFirstQuest": "TutorialMineCopper"})", "the response that reveals the lift"},
         {R"("TutorialCrew": {"missionCountTypeAttribute": {"type": "MissionCount_BrakeBlock"}})",
          "reveals the whistle"}},
        {{R"("Player": {"children": {"PutPoint": {"BoxCollider": {"isTrigger": false}}}})",
          "exactly one solid collider"},
         {R"("ResourcesData": {"assignRange": 1.6})", "an assignRange of at least 2.6"},
         {R"("Rail": {"MeshRenderer": {"mesh": "RailCornerMesh"}})", "must run along z"},
         {R"("BridgeEast": {"rotation": [0, 90, 0], "children": {"Model": {"rotation": [0, 0, 0]}}})",
          "the bridge \"BridgeEast\" must face its way by a child turned 90 degrees"},
         {R"("Legend": {"cells": {"<": {"template": "@BridgeSouth"}}})",
          "the bridge \"BridgeSouth\" must face its way by a child turned 270 degrees"}},
        {{R"("Player": {"children": {"Reach": {"tag": "StickMan"}}})", "\"Reach\" must not be tagged"}},
        {{Record("Player", R"("MoveComponent": {"animationEventListener": null})"),
          "Player: needs an AnimationEventListener beside its animator for the footsteps"},
         {R"("HumanSwing": {"events": []})",
          "Miner: its animator plays no clip with the event \"AnimationEventActivate\""},
         {R"("ResourcesData": {"footstepsSecondSoundClip": null})", "the player's swing and both footsteps need"},
         {R"("BlockerButton": {"RectTransform": {"margin": [0, 300, 0, 0]}})",
          "the Blocker of \"Book\" must cover the whole screen"}},
        {{R"("ShownFirst": {"type": "AnimatorController", "states": {"shown": {"to": {"gone": "!boo_show"}}, "gone": {}}},)"
          R"("CagePrompt": {"active": true, "Animator": {"controller": "ShownFirst"}})",
          "Cage: \"Prompt\" must start unseen"},
         {R"("SwipeHint": {"children": {"Hint": {"active": true, "Animator": {"controller": "ShownFirst"}}}})",
          "GameScene: \"Hint\" must start unseen"},
         {R"("FlyingRewardIcon": {"Image": {"raycastTarget": true}})",
          "the flying icon \"FlyingRewardIcon\" must catch no"},
         {R"("PopUpHud": {"children": {"PopUp": {"CanvasGroup": {"blocksRaycasts": true}, "Image": {"raycastTarget": true}}}})",
          "the pop-up \"PopUpHud\" must catch no touches"},
         {R"("Blocker": {"Image": {"raycastTarget": false}})", "must cover the whole screen and catch touches"},
         {R"("PanelPop": {"states": {"hide": {"tracks": {"+Panel.scale": [[0, 1], [0.5, 0.75]]}}}})",
          "the hide clip of \"Detail\" lasts 0.50 s, but the panel is switched off after 0.33 s"},
         {R"("CoinHud": {"Image": {"raycastTarget": true}})", "the canvas \"CoinHud\" must catch no touches itself"},
         {R"("UpgradeUI": {"children": {"Menu": {"children": {"Panel": {"children": {"Body": {"ColumnLayout": {}}}}}}}})",
          "\"Cover\" must stand outside any layout"},
         {R"("GuideArrow": {"MeshRenderer": {"mesh": {"pieces": [{"plane": [0.34, 1], "color": "#FFFFFF"}]}}})",
          "the guide arrow must be one unit long along +z, from its pivot"}},
        // Unused clips are looked for only in content that loads without a mistake.
        {{R"("Human": {"type": "AnimatorController", "states": {"Cart": {"clip": "HumanScooter"}}})",
          "nothing refers to the AnimationClip \"HumanCheer\""},
         {R"("Unheard": {"type": "AudioClip"})", "nothing refers to the AudioClip \"Unheard\""}},
        {{R"("Player": {"children": {"PickUp": {"SphereCollider": {"radius": 0.7}}}})", "a radius over 0.71"}},
    };
    for (const auto& load : loads) {
        // Takes the first half of each pair and joins them with commas, so that `"A": 1` and `"B":
        // 2` become `"A": 1,"B": 2`, ready for the braces of `Change`. A comma at the end of any
        // change would break the whole load.
        const std::string changes = fmt::to_string(fmt::join(load | std::views::keys, ","));
        const std::vector<std::string> mistakes = MistakesWith(Change(changes));
        // Every complaint is sought in the same list, so the load must go on past its first
        // mistake and gather them all. A failure names only the change whose complaint is absent.
        for (const auto& [change, complaint] : load)
            EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr(complaint))) << change;
    }
}

}  // namespace
}  // namespace Velmora
