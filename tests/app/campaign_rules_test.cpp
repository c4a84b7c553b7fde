// The shipped content with one mistake put into it at a time.
#include <gmock/gmock.h>

#include "app/application.h"
#include "app/registered_types.h"
#include "engine/assets/content.h"

namespace Velmora {
namespace {

/// A camp, with these rows behind a seam of ore. `MistakesWith` asks for 10 coal on such a floor.
ContentFile FloorWith(const std::string& lastRows) {
    return {"quarry_01.map", "L . D . . . U . T . M\n. . . . . P . . . . .\n# # # 1 # # # # # # #\n" + lastRows};
}

ContentFile Change(const std::string& entries) { return {"change.json", "{" + entries + "}"}; }

std::vector<std::string> MistakesWith(const ContentFile& mistake) {
    TypeRegistry types;
    RegisterGameTypes(types);
    std::vector<ContentFile> overrides{mistake};
    if (mistake.path.ends_with(".map"))
        overrides.push_back(Change(R"("quarry_01": {"type": "FloorDefinition", "coalNorma": 1000}, "CampaignRules": {"coalMargin": 0.01})"));
    return Content(types).Load(ReadContentFolder(Application::DefaultContentFolder()), overrides);
}

TEST(CampaignRules, RefuseContentThatCannotBePlayedThrough) {
    const std::string coal = "# # # . > c C\n";
    EXPECT_THAT(MistakesWith(FloorWith(coal + "S = = = = = = = = = G")), testing::IsEmpty());

    const std::pair<ContentFile, const char*> cases[] = {
        {FloorWith("# # # . ~ c C"), "quarry_01: the coal within reach gives 0"},
        {FloorWith("# # # . > c x C"), "the coal within reach gives 4"},
        {FloorWith("# # # . > c c"), "gives 8, less than 0.01 times the quota of 1000"},
        {FloorWith(coal + "? #"), "the chest at column 0, row 4 cannot be reached"},
        {FloorWith(coal + "# # # T"), "exactly one \"tent\" cell, and has 2"},
        {{"quarry_01.map", "L . D . . . U . T . M\n. . . . . P . . . . x\n1 C C"}, "below the \"mapSign\" cannot be reached"},
        {{"quarry_01.map", "L . D . . . U . T . M\n. P . . . . . . . . .\n1 C C"}, "\"mapSign\" is too far"},
        {{"quarry_01.map", "L . U . T . M . D\n. . . . P . . . .\n1 C C"}, "the gate cannot be reached"},
        {{"quarry_01.map", "L . D . . . U . T . M\n. . . . . P . . . . .\n2 C C"}, "needs a \"rockA\" cell"},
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
    for (const auto& [mistake, complaint] : cases)
        EXPECT_THAT(MistakesWith(mistake), testing::Contains(testing::HasSubstr(complaint))) << mistake.text;
}

}  // namespace
}  // namespace Velmora
