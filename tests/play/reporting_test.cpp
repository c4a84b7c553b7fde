/*
 * Checks what the game sends to outside services: analytics events, vibrations, review requests
 * and web posts. Most tests raise an event at the hub or call a service, then read back the calls
 * recorded in the service log, which has tests of its own for size and for a file that can't be
 * written. The web test instead sets up a master system with a single system in it and reads what
 * a loopback server received.
 */
#include <gmock/gmock.h>

#include "app/game_main.h"
#include "engine/platform/background_work.h"
#include "engine/platform/file_system.h"
#include "engine/widgets/text.h"
#include "model/collection/collection_item.h"
#include "model/definitions/floor_gift_threshold.h"
#include "model/economy/upgrade_type.h"
#include "model/field_items/consumable_items.h"
#include "model/missions/mission_implementations.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_save_data.h"
#include "services/ads/ad_mediator.h"
#include "services/analytics/byte_brew_initializer.h"
#include "services/device/review_manager.h"
#include "services/local/local_device.h"
#include "services/local/service_log.h"
#include "services/web/google_docs_writer.h"
#include "support/loopback_server.h"
#include "support/playtest.h"
#include "support/services.h"
#include "systems/reporting/google_docs_writer_system.h"

namespace Velmora {
namespace {

using namespace testing;

/// The calls made during an action, each as "Event key=value ..." with the keys sorted.
std::vector<std::string> CallsDuring(const std::string& service, const std::function<void()>& action) {
    // The count taken before serves as an index into the later list. That holds as long as the log
    // drops no older calls during the action, so actions should stay small.
    const size_t before = ServiceCalls(service).size();
    action();
    const std::vector<ServiceCall> calls = ServiceCalls(service);
    std::vector<std::string> lines;
    for (size_t index = before; index < calls.size(); ++index) {
        std::string& line = lines.emplace_back(calls[index].event);
        for (const auto& [key, value] : calls[index].values) line += " " + key + "=" + value;
    }
    return lines;
}

TEST(Analytics, HubReportsBecomeEvents) {
    Playtest game;
    // A fixed play time makes the expected lines exact. No frame runs between here and the events,
    // so it is still 77 when they are sent.
    game.Saved<PlayerInfoSaveData>().playTime = 77;
    GameEvent& hub = game.Hub();
    TutorialQuestDefinition quest;
    quest.id = "q1";
    quest.description = "Dig";
    CollectionItem item;
    item.id = "fossil";
    item.currentLevel = 2;
    item.currentCount = 3;
    FieldItem_TNT tnt;
    tnt.id = "TNT";

    // The arguments don't all go out as they came. The floor map level raised as 3 is reported as
    // 2, while gift index 1 stays 1. A collection event carries both the item's own count, 3, and
    // the collection's, 9. The mission, offer and ad events have no play time.
    const auto raiseAll = [&] {
        hub.onByteBrewEventQuestCleared(&quest);
        hub.onByteBrewEventGiftReceived({0.5f, &tnt}, 1);
        hub.onByteBrewEventFloorCleared("deep", 1);
        hub.onByteBrewEventFloorMapLevelUp("area", 3);
        hub.onByteBrewEventCollectionAdded(&item, 9);
        hub.onByteBrewEventMinecartRide();
        hub.onByteBrewEventMissionCleared(&quest);
        hub.onByteBrewEventMissionCompletionistCleared(MissionType::Weekly);
        hub.onByteBrewEventDailyOffer("offer", 2);
        hub.onByteBrewEventRewardAds_DoubleGiftBox("TNT");
        hub.onByteBrewEventRewardAds_RepairBridge(45);
        hub.onByteBrewEventRewardAds_AddMiner();
    };
    EXPECT_THAT(
        CallsDuring("analytics", raiseAll),
        ElementsAre("QuestCleared description=Dig id=q1 playTime=77",
                    "GiftReceived floor=" + game.SavedFloor().id + " giftIndex=1 playTime=77 type=TNT",
                    "FloorCleared count=0 id=deep level=0 playTime=77", "FloorMapLevelUp id=area level=2 playTime=77",
                    "CollectionAdded collectionItemsCount=9 count=3 item=fossil level=2 playTime=77",
                    "MinecartRide playTime=77", "MissionCleared description=Dig id=q1",
                    "MissionCompletionistCleared type=Weekly", "DailyOffer count=2 id=offer",
                    "RewardAds description=TNT id=DoubleGiftBox", "RewardAds description=45 id=RepairBridge",
                    "RewardAds description= id=AddMiner"));
}

TEST(Analytics, OnlyEveryFifthUpgradeIsReported) {
    Playtest game{{.content = R"({"Reported": {"type": "UpgradeType", "id": "Reported",
        "calculation": {"type": "UpgradeCalculation_MinerCount"}}})"}};
    UpgradeStatus status(Assets::Find<UpgradeType>("Reported"), 1, 0);
    // Of the levels 9, 10 and 11 only 10 is a multiple of five, so exactly one event is due.
    for (status.level = 9; status.level <= 11; ++status.level) game.Hub().onByteBrewEventUpgrade(status);
    const std::vector<ServiceCall> calls = ServiceCalls("analytics", "Upgrade");
    ASSERT_THAT(calls, SizeIs(1));
    EXPECT_THAT(calls[0].values, IsSupersetOf({Pair("level", "10"), Pair("type", "Reported")}));
}

TEST(Analytics, NothingMultipliesOverFloorChanges) {
    Playtest game;
    // One start from the boot and one from each of three reloads make four. Handlers that piled up
    // with the reloads would give more, and would report the single exception below several times.
    for (int change = 0; change < 3; ++change) game.ReloadScene();
    EXPECT_THAT(ServiceCalls("analytics", "GameStart"), SizeIs(4));

    // A warning must not be reported; only the exception may reach analytics.
    Log::Warning("Only a warning");
    Log::Exception(std::runtime_error("A cave-in"));
    game.log.TakeErrors();
    const std::vector<ServiceCall> logs = ServiceCalls("analytics", "Log");
    ASSERT_THAT(logs, SizeIs(1));
    EXPECT_THAT(logs[0].values.at("condition"), HasSubstr("A cave-in"));
    EXPECT_EQ(logs[0].values.at("type"), "Exception");

    // One payment gives two events, which name the same format differently: Banner in one, MREC in
    // the other. The tiny revenue must be written in plain decimals and not as 2e-05.
    const auto pay = [] {
        Provider<AAdMediator>()
            ->EventsOf(AdFormat::MediumRectangle)
            .onRevenuePaid({0.00002, "net", "unit", "menu", "c7"});
    };
    EXPECT_THAT(CallsDuring("analytics", pay),
                ElementsAre("TrackAdEvent location=paid_menu provider=net revenue=0.00002 type=Banner unit=unit",
                            "MaxImpressionEvent adunit_format=MREC adunit_id=unit country=ZZ creative_id=c7 "
                            "network_name=net placement=menu revenue=0.00002"));
}

TEST(Analytics, TheTesterSendsItsSamplesAfterTwoCounts) {
    Playtest game;
    const Ref<SceneObject> holder = SceneObject::Create("Tester");
    const Ref<Text> label = holder->Add<Text>();
    holder->Add<ByteBrewTester>()->isInitializedText = label;
    // After seven seconds the label still has two to count. Seven more are enough for the samples
    // to go out.
    game.Wait(7);
    EXPECT_EQ(label->text, "true\nSend event in:  2.0");
    game.Wait(7);
    EXPECT_THAT(ServiceCalls("analytics", "MyEvent"), SizeIs(6));
    EXPECT_THAT(ServiceCalls("analytics", "Progression"), SizeIs(2));
}

TEST(Haptics, PulsesFollowTheKindTheDeviceAndTheSetting) {
    Playtest game;
    // Four kinds are raised and three calls are expected, so one of them makes no pulse at either
    // device level.
    const auto pulses = [&] {
        return CallsDuring("haptics", [&] {
            for (const auto type : {HapticsType::Tiny, HapticsType::Light, HapticsType::Medium, HapticsType::Success})
                game.Hub().onVibrate(type);
        });
    };
    // 28 is the lowest level with the longer pulses; 27 gets the short ones. A pattern alternates
    // pauses and pulses in milliseconds, so 0,60,50,60 starts at once, pulses for 60, rests for 50
    // and pulses for 60 again. A repeat of -1 plays it once.
    Provider<LocalVibrator>()->sdkLevel = 28;
    EXPECT_THAT(pulses(), ElementsAre("Vibrate milliseconds=40", "Vibrate milliseconds=60",
                                      "Vibrate pattern=0,60,50,60 repeat=-1"));
    Provider<LocalVibrator>()->sdkLevel = 27;
    EXPECT_THAT(pulses(), ElementsAre("Vibrate milliseconds=10", "Vibrate milliseconds=20",
                                      "Vibrate pattern=0,20,50,20 repeat=-1"));

    game.Hub().onChangeIsValidVibration(false);
    // The setting is switched off before the restart and read after it, so it has to come from the
    // save.
    game.Restart();
    EXPECT_FALSE(game.Hub().getIsValidVibration());
    EXPECT_THAT(pulses(), IsEmpty());
}

// Refuses at the first step. LaunchFlow answers with an error name of its own, so a manager that
// went on after the refusal would log something besides the expected "StoreNotFound".
struct RefusingStore final : AStoreReview {
    Task<ReviewResult> RequestFlow() override { co_return ReviewResult{.errorName = "StoreNotFound"}; }
    Task<ReviewResult> LaunchFlow(std::string) override { co_return ReviewResult{.errorName = "Launched"}; }
};

TEST(Review, RunsTheStoresFlowAndOnlyLogsARefusal) {
    Playtest game;
    const Ref<ReviewManager> manager = ReviewManager::Instance();
    // Waits for the display flag to fall, which has to happen after a refusal as well as after a
    // completed review.
    const auto review = [&] {
        manager->RequestReview();
        EXPECT_TRUE(game.RunUntil([&] { return !manager->reviewDisplaying; }));
    };
    EXPECT_THAT(CallsDuring("review", review), ElementsAre("RequestFlow", StartsWith("LaunchFlow")));

    // The old provider is destroyed and a frame run before the new one is added, so that the two
    // don't stand side by side.
    DestroyBehaviour(Provider<AStoreReview>());
    game.RunFrames();
    ServiceProviders()->Add<RefusingStore>();
    review();
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("StoreNotFound")));
}

TEST(ServiceLog, StaysSmallAndKeepsWholeRecentLines) {
    Playtest game;
    // 250 records of 9000 characters come to over two million, so old ones must be dropped to stay
    // under the limit of one million. The line breaks in the text must not split a record in two.
    for (int line = 0; line < 250; ++line)
        ServiceLog::Record("review", std::to_string(line), {{"text", std::string(9000, '\n')}});
    // This value is larger than the whole limit and begins with a byte that is not valid UTF-8. It
    // must still count as one record and leave "249" readable just before it.
    ServiceLog::Record("review", "last", {{"text", "\xFF" + std::string(2'000'000, 'x')}});
    const std::vector<ServiceCall> calls = ServiceCalls("review");
    ASSERT_GT(calls.size(), 20u);
    EXPECT_EQ(calls[calls.size() - 2].event, "249");
    EXPECT_LT(NativeFileSystem().Read(game.options.dataFolder + "/services.log").size(), 1'000'000u);
}

TEST(ServiceLog, AFileThatCannotBeWrittenCostsOneWarning) {
    // The game is not started yet, so a folder can take the log file's place before anything is
    // recorded. Writing then fails, and the warning must come once and not with each call.
    Playtest game{{.start = false}};
    NativeFileSystem().CreateFolder(game.options.dataFolder + "/services.log");
    game.Boot();
    game.WaitUntilReady();
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr("[ServiceLog]")).Times(1));
}

TEST(WebLog, PostsEventsAsAFormOnceTheSceneHasAWriter) {
    // The server has to exist before the game, since its address is pasted into the content.
    LoopbackServer server;
    Playtest game{{.content = R"({"WebLog": {"GoogleDocsWriterMB": {}, "EntityComponent": {"components": {
        "GoogleDocsWriterComponent": {"googleDocsWriteMB": ".", "settings": {"webApUrl": ")" +
                              server.Address() + R"(/log"}}}}}})"}};
    SystemList systems;
    systems.Add<GoogleDocsWriterSystem>();
    GameStat stat;
    MasterSystem master(stat, std::move(systems));

    // No writer has been spawned yet, so this event is dropped and not kept for later: only
    // "GameStarted" and "Dig" arrive.
    master.gameEvent.onSendEventGoogleDocs("TooEarly", "");
    // The writer must be spawned before the systems are initialized, for the first post comes from
    // the start of the system.
    master.gameEvent.onSpawnedEntity(EntityOf(Instantiate(Assets::FindTemplate("WebLog"))));
    master.InitializeAllSystem();
    master.gameEvent.onSendEventGoogleDocsDict("Dig", {{"a", "1&"}, {"b", "2"}});
    // Posts are sent in the background and must be finished before the server's requests are read.
    Engine::Get<BackgroundWork>().WaitUntilIdle();

    const std::vector<LoopbackServer::Request> posts = server.Requests();
    ASSERT_THAT(posts, SizeIs(2));
    EXPECT_EQ(posts[0].line, "POST /log HTTP/1.1");
    EXPECT_THAT(posts[0].body, HasSubstr("GameStarted"));
    // The text is percent-encoded as one form field. The "&" in the value becomes %26, since a
    // bare one would end the field there.
    EXPECT_EQ(posts[1].body,
              "text=%0A%5BEVENT%5D%20Dig%0A%5BVALUE%5D%20a%20%3D%201%26%3B%20b%20%3D%202%3B%20%0A%5BID%5D%20" +
                  DeviceIdentifier());
}

}  // namespace
}  // namespace Velmora
