/*
 * Sets up the notification utility in a test engine with a fixed clock, takes the focus away and
 * gives it back, and compares what the notification service was asked to do. Losing the focus is
 * what schedules; storing a notification only notes it. The stored list lives in the preferences
 * and so carries over from one Start to the next, while the log of service calls keeps growing,
 * which is why Leave looks only at its new entries.
 */
#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "model/definitions/free_notification.h"
#include "model/game_event.h"
#include "model/notifications/notification_settings.h"
#include "services/notifications/local_notification_utility.h"
#include "services/service_types.h"
#include "support/services.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using namespace testing;

// The second settings object takes its type and wrapper from the first through "extends" and adds
// two daily entries and two reminders, 90 minutes apart.
constexpr const char* content = R"({
  "ServiceProviders": {"ServiceLog": {}, "LocalNotificationCenter": {}},
  "Plain": {"type": "NotificationSettings", "usingWrapper": {"type": "MobileNotificationWrapper"}},
  "Full": {
    "extends": "Plain", "repeatNotificationCount": 3, "repeatNotificationInitInterval": 90,
    "repeatNotificationInfos": [["A", "a"], ["B", "b"]],
    "freeNotificationInfos": [{"title": "Tomorrow", "scheduledDay": 1, "scheduledHour": 18, "scheduledMinute": 30},
                              {"title": "Past", "scheduledHour": 8}]
  }
})";

/// The clock stands at 2027-01-04 09:00.
struct Notifications : Test {
    TestEngine game{content, [](TypeRegistry& types) {
                        types.Add<NotificationSettings, FreeNotification>();
                        RegisterServiceTypes(types);
                    }};
    std::unique_ptr<LocalNotificationUtility> utility;

    /// Also stands for a later run, since the preferences stay.
    void Start(const char* settings = "Plain") {
        // The scene outlives the utility, so the object of an earlier run is taken out before the
        // next one is set up.
        DestroyImmediate(Scenes::FindObject("LocalNotificationUtilityBehaviour"));
        utility = std::make_unique<LocalNotificationUtility>();
        utility->settings = Assets::Find<NotificationSettings>(settings);
        utility->SetupAsync({}).Result();
    }
    // The name serves as identifier and title alike, so the titles in the results tell which entry
    // was scheduled.
    void Store(const std::string& name, int minutes) {
        utility->SetFreeNotification(name, name, "", TimeSpan::FromMinutes(minutes));
    }

    /// What the device gets when the game is left for some minutes.
    std::vector<std::string> Leave(int minutes = 0) {
        const size_t before = ServiceCalls("notifications", "Schedule").size();
        game.engine->SetFocus(false);
        // Moved only after the focus is lost: fire times are reckoned from the moment of leaving,
        // and the return already sees the later time.
        game.clock.now = game.clock.now + TimeSpan::FromMinutes(minutes);
        game.engine->SetFocus(true);

        std::vector<ServiceCall> calls = ServiceCalls("notifications", "Schedule");
        std::vector<std::string> scheduled;
        for (size_t index = before; index < calls.size(); ++index) {
            auto& values = calls[index].values;
            // Cuts day, hour and minute out of the time: "2027-01-04 09:05" gives "04 09:05".
            scheduled.push_back(values["title"] + " " + values["fireTime"].substr(8, 8) + " #" + values["number"]);
        }
        return scheduled;
    }
};

// Three repeats over two reminders come out as four, because a round is never broken off: A, B, A,
// B at 10:30, 12:00, 13:30 and 15:00. The entry for 08:00 is handed over with today's date
// although it is 09:00 already.
TEST_F(Notifications, LeavingSchedulesDailyEntriesOneShotsAndWholeRoundsOfReminders) {
    Start("Full");
    Store("Bridge", 5);
    EXPECT_THAT(ServiceCalls("notifications", "Schedule"), IsEmpty());
    EXPECT_THAT(Leave(), ElementsAre("Tomorrow 05 18:30 #0", "Past 04 08:00 #0", "Bridge 04 09:05 #0", "A 04 10:30 #0",
                                     "B 04 12:00 #1", "A 04 13:30 #2", "B 04 15:00 #3"));
    EXPECT_THAT(ServiceCalls("notifications", "CancelAllScheduled"), SizeIs(2)) << "at the start, and on the return";
}

// Storing Cart again replaces the first entry and moves it behind Week, with 09:20 instead of
// 09:05. The game returns at 09:10, when Soon, due at 09:02, is past, so the second run no longer
// schedules it.
TEST_F(Notifications, OneShotsAreReplacedCancelledDroppedWhenPastAndKeptBetweenRuns) {
    Start();
    Store("Cart", 5);
    Store("Cancelled", 5);
    Store("Soon", 2);
    Store("Week", 600);
    Store("Cart", 20);
    utility->CancelFreeNotification("Cancelled");
    EXPECT_THAT(Leave(10), ElementsAre("Soon 04 09:02 #0", "Week 04 19:00 #0", "Cart 04 09:20 #0"));
    EXPECT_THAT(
        Preferences::GetString("FreeNotificationInfos"),
        StartsWith(R"({"scheduledIdentifiers":[{"identifier":"Soon","idOnWrapper":"1","title":"Soon","message":"",)"
                   R"("scheduledDateTime":-)"));

    Start();
    utility->CancelFreeNotification("Week");
    // Week was the second one scheduled. The new utility can know its id only from the stored
    // list.
    EXPECT_EQ(ServiceCalls("notifications", "Cancel").at(0).values.at("id"), "2");
    EXPECT_THAT(Leave(), ElementsAre("Cart 04 09:20 #0"));
}

// From text that is no JSON to a field of the wrong type, each must give an empty list and exactly
// one warning. The warnings are taken out in every round so that they do not add up.
TEST_F(Notifications, ADamagedListCountsAsEmpty) {
    for (const char* stored :
         {"{", "[]", R"({"scheduledIdentifiers": 4})", R"({"scheduledIdentifiers": [{"identifier": 1}]})"}) {
        Preferences::SetString("FreeNotificationInfos", stored);
        Start();
        EXPECT_THAT(Leave(), IsEmpty()) << stored;
        EXPECT_THAT(std::exchange(game.log.warnings, {}), SizeIs(1)) << stored;
    }
}

TEST_F(Notifications, PermissionIsAskedForUntilItIsGiven) {
    Start();
    GameEvent hub;
    Routine request;
    // Has to listen before the request is made, as the routine is handed over through this event
    // and the test steps it by hand.
    hub.onTweenActivate.Add([&](AGameSystem*, Routine sequence) { request = sequence; });
    utility->RequestAndroid(&hub);
    EXPECT_TRUE(request.Step());
    game.RunFrames(2);
    // The routine goes on while the answer is awaited and ends once permission is there. The
    // further request below then adds no second call to the service.
    EXPECT_FALSE(request.Step());
    utility->PermissionRequest(&hub);
    EXPECT_THAT(ServiceCalls("notifications", "RequestPermission"), SizeIs(1));
}

}  // namespace
}  // namespace Velmora
