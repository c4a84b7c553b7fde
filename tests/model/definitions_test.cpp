/*
 * Checks the small calculations and the rule checks of the game's definitions. Some tests fill a
 * definition by hand and read a derived value such as a threshold, a quest chain or a version
 * name. Another loads faulty JSON through Content and looks for the reported mistake, and the last
 * looks up master data by type.
 */
#include <gmock/gmock.h>

#include "app/registered_types.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_gift_threshold.h"
#include "model/definitions/game_version_info.h"
#include "model/definitions/natural_resource_data.h"
#include "model/master_data.h"
#include "model/missions/tutorial_quest_definition.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Definitions, GiftsRoundUpAndDropsRoundDown) {
    EXPECT_EQ(FloorGift{}.GetThresholdCount(25), 13);
    // In double precision this product is a hair over 10, and would round up to 11.
    EXPECT_EQ(FloorGift{0.1f}.GetThresholdCount(100), 10);

    NaturalResourceData stone;
    stone.durability = 10;
    // Without a drop count the threshold is 0; with 3 it is 10 / 3, cut down to 3.
    EXPECT_EQ(stone.DropThreshold(), 0);
    stone.resourceDropCount = 3;
    EXPECT_EQ(stone.DropThreshold(), 3);
}

TEST(Definitions, AFloorWithoutADeeperChainPlaysItsFirstOneAboveLevelOne) {
    FloorQuestImplementations first, deeper;
    FloorDefinition floor;
    floor.floorQuestImplementations = &first;
    // The fallback is decided at the time of the call, so a deeper chain assigned later takes
    // effect at once.
    EXPECT_EQ(floor.NextLevelFloorQuestImplementations(), &first);
    floor.nextLevelFloorQuestImplementations = &deeper;
    EXPECT_EQ(floor.NextLevelFloorQuestImplementations(), &deeper);
}

TEST(Definitions, TheVersionStampEndsWithDayAndHour) {
    GameVersionInfo version;
    version.UpdateVersionDisplayName("1.4.2", DateTime::Make(2025, 7, 9, 8, 15));
    // The stamp is year and month, then day and hour; the 15 minutes are left out.
    EXPECT_EQ(version.VersionDisplayName, "v1.4.2-2507-0908");
}

TEST(Definitions, BrokenRulesAreReportedWithTheirPlace) {
    TypeRegistry types;
    RegisterGameTypes(types);
    const std::pair<const char*, const char*> cases[] = {
        {R"("type": "FloorGroup")", "at least one floor"},
        {R"("type": "FloorGiftThreshold", "gifts": [{"threshold": 0.95}])", "outside 0 to 0.9"},
        {R"("type": "NaturalResourceData", "durability": 10, "resourceDropCount": 3)", "multiple"},
        {R"("type": "NaturalResourceData", "dropItemAttribute": {"dropItemType": "HardCoal"})", "hard coal"},
        {R"("type": "EaseDefinition", "bouncingCurve": [[1, 1]])", "bouncingCurve must end at 0.5"},
        {R"("type": "ResourcesData", "repairTimeTable": [[2, 60], [1, 30]])", "ascending"},
        {R"("type": "DropItemAttribute", "id": "Coal")", "id \"Coal\""},
    };
    // Each faulty entry is loaded beside a sound one with the id "Coal", which the last case needs
    // for its clash. One and the same message must name both the entry and the mistake, so two
    // unrelated messages cannot pass together.
    for (auto [entry, mistake] : cases) {
        const std::string text =
            fmt::format(R"({{"Coal": {{"type": "DropItemAttribute", "id": "Coal"}}, "Faulty": {{{}}}}})", entry);
        EXPECT_THAT(Content(types).Load({{"mine.json", text}}),
                    testing::Contains(testing::AllOf(HasSubstr("Faulty"), HasSubstr(mistake))));
    }
}

struct Prices : AMasterData {};
struct SalePrices : Prices {};

TEST(MasterData, OnlyTheTypedLookUpAcceptsADerivedClass) {
    TestEngine game("{}", [](TypeRegistry& types) { types.Add<Prices, SalePrices>(); });
    SalePrices first, second;
    const DefaultMasterDataContainer container({nullptr, &first, &second});
    // The null entry is skipped and the first match wins. The template look-up accepts the derived
    // object for its base, whereas the look-up by type value wants the exact class. The list of
    // types keeps duplicates.
    EXPECT_EQ(container.GetData<Prices>(), &first);
    EXPECT_EQ(container.GetData(TypeOf<SalePrices>()), &first);
    EXPECT_FALSE(container.GetData(TypeOf<Prices>()));
    EXPECT_THAT(container.allImplementedMasterTypes(), ElementsAre(TypeOf<SalePrices>(), TypeOf<SalePrices>()));
}

}  // namespace
}  // namespace Velmora
