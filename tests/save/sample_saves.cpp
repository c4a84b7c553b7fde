/*
 * Builds the text of a small save in any of the formats "v1", "v2", "v3", "v4" and "vTest", as a
 * tree of paths and JSON. Of collects the members of the larger files from helpers that add,
 * rename or reorder them by version. Install puts the tree into a test's file system, and Edited
 * derives a variant. Tests compare whole files as text, so the order of members counts as much as
 * their values.
 */
#include "save/sample_saves.h"

#include <gtest/gtest.h>

namespace Velmora::SampleSave {
namespace {

// Callers give different fields different days, such as 1 for the last login and 3 for the current
// one, so a value that lands in the wrong field shows.
std::string Stamp(int day) {
    return fmt::format(R"({{"year":2026,"month":3,"day":{},"hour":4,"minute":5,"second":6}})", day);
}

std::string PlayerInfo(const std::string& version) {
    const bool hasLogouts = version != "v1" && version != "vTest";
    return R"("id":"abc+/=","playTime":321,"lastLoginDate":)" + Stamp(1) +
           (hasLogouts ? R"(,"lastLogoutDate":)" + Stamp(2) : "") + R"(,"currentLoginDate":)" + Stamp(3) +
           (hasLogouts ? R"(,"currentLogoutDate":)" + Stamp(4) : "") + R"(,"loginCount":7,"loginCountByDay":3)" +
           (version == "vTest" ? R"(,"test":"abc+/=")" : "");
}

std::string Tutorial(const std::string& version) {
    std::string text = R"("hasMovedOnce":true,"hasAssignedMinerOnce":false,"hasGotExplosiveOnce":true)";
    if (version != "v1" && version != "vTest") text += R"(,"hasPlacedExplosiveOnce":true)";
    if (version == "v4") text += R"(,"hasShownInterstitialOnce":true)";
    return text;
}

std::string Missions(const std::string& version) {
    const std::string early = R"({"daily":[{"id":"dig","progress":3}],"weekly":[]})";
    if (version == "v1") return R"("periodicalQuests":)" + early;
    if (version == "vTest") return R"("missions":)" + early;
    return R"("missions":{"hasGotDailyCompletionistReward":true,"hasGotWeeklyCompletionistReward":false,)"
           R"("daily":[{"id":"dig","progress":3,"hasGot":true}],"weekly":[],"lastResetTime":)" +
           Stamp(5) + "}";
}

std::string PlayerInGame(const std::string& version) {
    std::string text =
        R"("currencies":{"current":[{"id":"Coin","count":150}],"sumRecord":[{"id":"Coin","count":900}]},)"
        R"("stoneList":{"knownItems":["Coal","Cöpper \"fine\""]},)"
        R"("collection":{"items":[{"id":"Lamp","level":2,"currentCount":1}]},)"
        R"("fieldItems":{"items":[{"id":"Boots",)";
    // Before v4 an item holds the seconds left, not an end: 90 loaded at 09:00:00 becomes a
    // finishTime of 09:01:30.
    text += version == "v4" ? R"("finishTime":)" + Stamp(6) + R"(,"isUsed":true)" : R"("value":90)";
    text += R"(}]},"explosives":{"items":[{"id":"TNT","count":4}]},)" + Missions(version);
    if (version != "v4") return text;
    return text + R"(,"purchaseItems":{"items":[{"id":"noads","productId":"p1","effectTime":0.1,"finishTime":)" +
           Stamp(7) +
           R"(}]},"dailyOffers":{"dailyOffers":[{"id":"gift","isRestFree":true,"restOfferCount":2}]},)"
           R"("repair":{"bridgeCount":1,"minecartCount":2})";
}

std::string Floor(const std::string& version, const std::string& id) {
    const std::string head = R"({"id":")" + id +
                             R"(","isClear":true,"insertedCoal":40,"minerCount":2,"minerAreaInsertedCoin":15,)"
                             R"("openedChestIDs":[{"x":1,"y":-2}],)";
    const std::string stones =
        R"("naturalResources":[{"posID":{"x":3,"y":4},"dropItemID":"Coal","currentDurability":60,"unpickedDropCount":1}],)";
    const std::string quest = R"("quest":{"clearedQuestIDs":["a"],"currentQuestID":"b","currentQuestProgress":5})";
    const std::string miners = R"([{"x":7,"y":8}],)";
    // In v1 and vTest the quest closes the floor; in later formats it stands before the minecarts.
    if (version == "v1") return head + R"("activeMinecarts":[],)" + stones + quest + "}";
    if (version == "vTest")
        return head + R"("activeMinecarts":[],)" + stones + R"("getRewardMinerList":)" + miners + quest + "}";
    // Minecart and bridge share this text. The 0 of v2 is a time left, so it loads as the moment
    // of loading.
    const std::string timer = version == "v2" ? R"("repairTimer":0)" : R"("finishTime":)" + Stamp(8);
    return head + stones + quest + R"(,"minecarts":[{"posID":{"x":5,"y":6},)" + timer +
           R"(,"isRepairCompleted":false}],"getRewardMinerIDs":)" + miners +
           R"("brokenBridges":[{"posID":{"x":9,"y":0},)" + timer + R"(,"isRepairCompleted":true}]})";
}

}  // namespace

FileTree Of(const std::string& version) {
    // The version goes first in a file. The group header and the floors are built without it.
    const auto tagged = [&](const std::string& members) { return R"({"version":")" + version + "\"," + members + "}"; };
    const std::string standing = version == "v4" ? R"("level":3)" : R"("clearCount":2)";
    // The noAdsDepriveDate has 19 digits, more than a double holds exactly, so a reader that goes
    // through one loses the final 1.
    FileTree tree{
        {"/PlayerInfo.dat", tagged(PlayerInfo(version))},
        {"/Settings.dat", tagged(R"("bgmVolume":0.25,"seVolume":0.7,"canVibrate":false)")},
        {"/Tutorial.dat", tagged(Tutorial(version))},
        {"/Ads.dat",
         tagged(R"("isShowInterstitial":false,"isShowBanner":false,"noAdsDepriveDate":-8584000000000000001)")},
        {"/PlayerInGame.dat", tagged(PlayerInGame(version))},
        {listHeader, tagged(R"("currentFloorID":"q02")")},
        {groupHeader, R"({"id":"quarry",)" + standing + R"(,"upgrades":[{"id":"PlayerPickaxe","level":6}]})"},
        {firstFloor, Floor(version, "q01")},
        {secondFloor, Floor(version, "q02")},
    };
    if (version == "v4")
        tree["/Purchasing.dat"] = tagged(R"("priceOffStatus":[{"key":"p1","appearDate":)" + Stamp(9) +
                                         R"(,"endTime":3600}],"priceOffIntervalStatus":[])");
    return tree;
}

void Install(TestStore& game, const std::string& version) {
    game.Put(version == "vTest" ? game.data : game.live, Of(version));
    // For vTest this is the one file in the live folder, as the tree went into the data folder.
    // For the others it repeats a text already there.
    game.files.Put(game.live + "/PlayerInfo.dat", Of(version)["/PlayerInfo.dat"]);
}

FileTree Edited(FileTree tree, const std::string& path, const std::string& from, const std::string& to) {
    // The tree came in by value, so the caller's stays as it was. A path it lacks makes this
    // throw.
    std::string& text = tree.at(path);
    EXPECT_NE(text.find(from), std::string::npos) << from << " is not in " << text;
    // The search goes on behind the inserted text, so a replacement that contains what it replaces
    // is not replaced again.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return tree;
}

}  // namespace Velmora::SampleSave
