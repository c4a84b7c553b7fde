/*
 * Checks how save text in each format is read and written. Older samples are loaded and saved
 * again, and the result is compared with Migrated, which takes the v4 sample and replaces what the
 * older format lacks. The old writers are then run on v4 data and compared with the old samples.
 * The last tests give the JSON reader and writer odd input. Expected dates depend on the test
 * clock.
 */
#include <gmock/gmock.h>

#include "save/sample_saves.h"
#include "save/save_json.h"
#include "save/save_writer.h"

namespace Velmora {
namespace {

using namespace SampleSave;

std::string Stamp(const DateTimeRaw& stamp) {
    return SaveDataModels::ToJson(FieldOf(const_cast<DateTimeRaw&>(stamp)), SaveDataModels::v4::Format(), false);
}
// Must give the same characters as the sample's own Stamp, or Edited finds nothing to replace.
std::string SampleStamp(int day) { return Stamp({2026, 3, day, 4, 5, 6}); }

/// The current sample without what an older format could not hold, as loaded at 2027-01-04 09:00.
FileTree Migrated(const std::string& version) {
    FileTree tree = Of("v4");
    const auto edit = [&](const std::string& path, const std::string& from, const std::string& to) {
        tree = Edited(tree, path, from, to);
    };
    const auto editFloors = [&](const std::string& from, const std::string& to) {
        edit(firstFloor, from, to);
        edit(secondFloor, from, to);
    };
    // The edits go from newer to older: v3 needs the first group, v2 also the repair timers, and
    // v1 and vTest all the rest but those timers.
    if (version == "v4") return tree;

    const std::string inGame = "/PlayerInGame.dat";
    tree["/Purchasing.dat"] = R"({"version":"v4","priceOffStatus":[],"priceOffIntervalStatus":[]})";
    tree[inGame] = tree[inGame].substr(0, tree[inGame].find(R"("purchaseItems")")) +
                   R"("purchaseItems":{"items":[]},"dailyOffers":{"dailyOffers":[]},)"
                   R"("repair":{"bridgeCount":0,"minecartCount":0}})";
    // The old value of 90 seconds is added to the time of loading.
    edit(inGame, SampleStamp(6), Stamp({2027, 1, 4, 9, 1, 30}));
    edit("/Tutorial.dat", R"("hasShownInterstitialOnce":true)", R"("hasShownInterstitialOnce":false)");
    edit(groupHeader, R"("level":3)", R"("level":0)");
    if (version == "v2") editFloors(SampleStamp(8), Stamp({2027, 1, 4, 9, 0, 0}));
    if (version == "v3" || version == "v2") return tree;

    for (const int day : {2, 4}) edit("/PlayerInfo.dat", SampleStamp(day), Stamp({1900, 1, 1, 1, 0, 0}));
    edit("/Tutorial.dat", R"("hasPlacedExplosiveOnce":true)", R"("hasPlacedExplosiveOnce":false)");
    // Only the daily reward matches; the weekly one is false already.
    edit(inGame, R"(Reward":true)", R"(Reward":false)");
    edit(inGame, R"("hasGot":true)", R"("hasGot":false)");
    edit(inGame, SampleStamp(5), Stamp({}));
    // Taking out the sole element leaves an empty list, which is what v1 and vTest load to.
    editFloors(R"({"posID":{"x":5,"y":6},"finishTime":)" + SampleStamp(8) + R"(,"isRepairCompleted":false})", "");
    editFloors(R"({"posID":{"x":9,"y":0},"finishTime":)" + SampleStamp(8) + R"(,"isRepairCompleted":true})", "");
    // An item loaded from v1, as from v2 and v3, counts as used; from vTest it does not.
    if (version == "v1")
        editFloors(R"({"x":7,"y":8})", "");
    else
        edit(inGame, R"("isUsed":true)", R"("isUsed":false)");
    return tree;
}

TEST(SaveFormats, EachLoadsAndIsRewrittenInTheCurrentOne) {
    for (const std::string version : {"v4", "v3", "v2", "v1", "vTest"}) {
        SCOPED_TRACE(version);
        TestStore game;
        Install(game, version);
        const FileTree installed = game.files.Tree(game.live);
        game.Load();
        // No file of a folder without a record is known to be the game's own, so all are kept before any is
        // overwritten.
        EXPECT_EQ(game.files.Tree(game.keptAside), installed);
        EXPECT_THAT(game.log.warnings, testing::ElementsAre(testing::HasSubstr(game.keptAside)));
        // With the folder gone, each file compared below has to be written anew from the records.
        game.files.Remove(game.live);
        game.Save();
        EXPECT_EQ(game.files.Tree(game.live), Migrated(version));
    }
}

TEST(SaveFormats, KeysReachTheFieldsThatTheGameReads) {
    TestStore game;
    Install(game, "v4");
    game.Load();
    // No key in the file bears this field's name, so key and field are matched by more than the
    // name.
    EXPECT_TRUE(game.Get<TutorialSaveData>().isAllReadyShowShopButton);
    EXPECT_EQ(game.Get<AdsSaveData>().noAdsDepriveDate, -8584000000000000001);
    EXPECT_EQ(game.Get<PlayerInGameSaveData>().stoneList->knownItems.at(1), "Cöpper \"fine\"");
    EXPECT_EQ(game.Get<PurchasingSaveData>().priceOffStatus["p1"].appearDateTimeBinary,
              DateTime::Make(2026, 3, 9, 4, 5, 6).ticks);
    const auto floor = game.Get<FloorGroupListSaveData>().floorGroups.at(0)->floors.at(0);
    EXPECT_EQ(floor->openedChestIDs.at(0), Vec2Int(1, -2));
    EXPECT_EQ(floor->minecarts.at(0)->finishTime, DateTime::Make(2026, 3, 8, 4, 5, 6));
}

TEST(SaveFormats, OldWritersReproduceTheirFiles) {
    for (const std::string version : {"v3", "v2", "v1", "vTest"}) {
        SCOPED_TRACE(version);
        TestStore game;
        Install(game, "v4");
        game.Load();
        game.files.Remove(game.live);
        game.files.Remove(game.keptAside);
        // This extra file shows which writers copy the folder to the backup: v3 and v1 do, v2 and
        // vTest do not.
        game.files.Put(game.live + "/Earlier.dat", "earlier");
        SaveDataModels::Save(*SaveDataModels::FindFormat(version), game.store.saveDatas, game.store.onFailedSave);
        game.Settle();
        game.files.Remove(game.live + "/Earlier.dat");

        // The finishTime in March 2026 is past by January 2027, so no seconds are left to write.
        FileTree expected = Edited(Of(version), "/PlayerInGame.dat", R"("value":90)", R"("value":0)");
        // For v2 a file is expected for q02, the current floor, but none for q01.
        if (version == "v2") expected.erase(firstFloor);
        EXPECT_EQ(game.files.Tree(version == "vTest" ? game.data : game.live), expected);
        EXPECT_EQ(game.files.FileExists(game.backup + "/Earlier.dat"), version == "v3" || version == "v1");
        if (version != "vTest") continue;
        SaveDataModels::vTest::DeleteSaveData();
        EXPECT_THAT(game.files.Tree(game.data), testing::IsEmpty());
    }
}

TEST(SaveFormats, TheTestBuildPutsDefaultsInPlaceOfWhatItLacks) {
    TestStore game;
    Install(game, "vTest");
    game.files.Remove(game.data + "/Settings.dat");
    // One group has a floor but no header, the other a header but no floor. Both load without
    // floors, the first also without an id, so h01 does not turn up.
    game.Put(game.data, {{groups + "/headless/Floors/h01.dat", R"({"id":"h01"})"},
                         {groups + "/void/FloorGroup_Header.dat", R"({"id":"void"})"}});
    game.Load();
    EXPECT_EQ(game.Get<SettingsSaveData>(), SettingsSaveData{});
    std::vector<std::pair<std::string, size_t>> loaded;
    for (const auto& group : game.Get<FloorGroupListSaveData>().floorGroups)
        loaded.emplace_back(group->id, group->floors.size());
    EXPECT_EQ(loaded, (decltype(loaded){{"", 0}, {"quarry", 2}, {"void", 0}}));
}

TEST(SaveJson, RefusesWhatARecordCannotHold) {
    // Deep enough to exhaust the stack of a reader that calls itself for each level.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const auto read = [](const std::string& text) {
        PlayerInGameSaveData record;
        SaveDataModels::FromJson(text, FieldOf(record), SaveDataModels::v3::Format(), DateTime::Make(2027, 1, 4));
        return SaveDataModels::ToJson(FieldOf(record), SaveDataModels::v4::Format(), true);
    };
    // Among the numbers, 2147483648 is one more than an int holds, 1e999 is beyond a double, and
    // -7e10 seconds is some 2,200 years, which leads from 2027 to before year 1. The year 2023 had
    // no 29 February.
    for (const std::string& text : std::vector<std::string>{
             "{", "null", "7", deep, R"({"currencies":)" + deep + "}", R"({"stoneList":{"knownItems":[7]}})",
             "{\"stoneList\":{\"knownItems\":[\"\xff\"]}}", R"({"explosives":{"items":[{"count":2147483648}]}})",
             R"({"explosives":{"items":[{"count":1e999}]}})", R"({"fieldItems":{"items":[{"value":1e300}]}})",
             R"({"fieldItems":{"items":[{"value":-7e10}]}})",
             R"({"missions":{"lastResetTime":{"year":2023,"month":2,"day":29}}})",
             R"({"missions":{"lastResetTime":{"year":-2147483648,"month":2147483647,"day":1}}})",
             // No record of zeros stands in for a file that holds none of its fields.
             "{}", R"({"unknown":)" + deep + "}"})
        EXPECT_ANY_THROW(read(text)) << text.substr(0, 80);

    // Accepted are a leading byte order mark, deep nesting under an unknown key, null for a record
    // or a list element, and year 0 even with month 99. One known key is enough, even if it holds
    // an empty object.
    for (const std::string& text : std::vector<std::string>{
             "\xEF\xBB\xBF{\"currencies\":{}}", R"({"unknown":)" + deep + R"(,"currencies":{}})",
             R"({"version":7,"currencies":null})", R"({"explosives":{"items":[null,{"count":-5}]}})",
             R"({"missions":{"lastResetTime":{"year":0,"month":99}}})"})
        EXPECT_NO_THROW(read(text)) << text.substr(0, 80);
}

TEST(SaveJson, WhatJsonCannotHoldDoesNotSpoilTheFile) {
    TestStore game;
    game.Load();
    // JSON has no number for NaN or infinity, so the volume comes back as 0.
    game.Get<SettingsSaveData>().bgmVolume = std::nanf("");
    game.Get<SettingsSaveData>().seVolume = INFINITY;
    // The byte 0xff is not valid UTF-8 and comes back as the replacement character, while the line
    // break survives.
    game.Get<PlayerInfoSaveData>().id = "a\xff\n";
    game.Save();
    game.Load();
    EXPECT_EQ(game.Get<SettingsSaveData>().bgmVolume, 0);
    EXPECT_EQ(game.Get<PlayerInfoSaveData>().id, "a\uFFFD\n");
    EXPECT_THAT(game.log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace Velmora
