#include "services/notifications/local_notification_utility.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/type_registry.h"
#include "engine/platform/preferences.h"
#include "engine/time.h"
#include "model/definitions/free_notification.h"
#include "model/game_event.h"
#include "model/notifications/notification_settings.h"
#include "model/save/date_time_raw.h"
#include "services/notifications/notification_center.h"
#include "services/notifications/notification_wrapper.h"
#include "services/providers.h"

namespace Velmora {
namespace {

using Json = nlohmann::ordered_json;
using OneShot = LocalNotificationUtility::FreeNotificationInfo;

constexpr const char* preferenceKey = "FreeNotificationInfos";
constexpr const char* postPermission = "android.permission.POST_NOTIFICATIONS";

std::vector<OneShot> ReadOneShots() {
    if (!Preferences::HasKey(preferenceKey)) return {};
    try {
        std::vector<OneShot> oneShots;
        const Json stored = Json::parse(Preferences::GetString(preferenceKey));
        for (const Json& entry : stored.at("scheduledIdentifiers").get_ref<const Json::array_t&>())
            oneShots.push_back({entry.at("identifier"), entry.at("idOnWrapper"), entry.at("title"), entry.at("message"),
                                entry.at("scheduledDateTime")});
        return oneShots;
    } catch (const Json::exception& failure) {
        Log::Warning("[LocalNotificationUtility] The stored notifications are unreadable: {}", failure.what());
        return {};
    }
}

void WriteOneShots(const std::vector<OneShot>& oneShots) {
    Json list = Json::array();
    for (const OneShot& oneShot : oneShots)
        list.push_back({{"identifier", oneShot.identifier},
                        {"idOnWrapper", oneShot.idOnWrapper},
                        {"title", oneShot.title},
                        {"message", oneShot.message},
                        {"scheduledDateTime", oneShot.scheduledDateTime}});
    Preferences::SetString(preferenceKey, Json{{"scheduledIdentifiers", list}}.dump());
}

Routine RequestPermissionIE() {
    const Ref<ANotificationCenter> center = Provider<ANotificationCenter>();
    center->RequestPermission(postPermission);
    while (center->IsRequestPending()) co_await NextFrame();
}

}  // namespace

void LocalNotificationUtility::Describe(Fields& fields) { fields("settings", settings); }

void LocalNotificationUtility::Validate(std::vector<std::string>& problems) {
    if (!settings || !settings->usingWrapper) problems.push_back("settings must select a wrapper");
}

Task<> LocalNotificationUtility::SetupAsync(Ref<CoreSettingsInstance>) {
    notificationWrapper.object = Engine::Current().Types().Of(*settings->usingWrapper).Make();
    notificationWrapper->Initialize();
    repeatNotificationInfo.interval = TimeSpan::FromMinutes(settings->repeatNotificationInitInterval);
    freeNotificationInfos.scheduledIdentifiers = ReadOneShots();

    const Ref<SceneObject> forwarder = SceneObject::Create("LocalNotificationUtilityBehaviour");
    MakePersistent(forwarder);
    forwarder->Add<LocalNotificationUtilityBehaviour>()->localNotificationUtility = this;
    isInitialized = true;
    OnApplicationFocus(true);
    co_return;
}

void LocalNotificationUtility::SetFreeNotification(const std::string& identifier, const std::string& title,
                                                   const std::string& message, TimeSpan elapsedTime) {
    OneShot oneShot{identifier, "", title, message, ToBinaryDate(Time::Now() + elapsedTime)};
    CancelFreeNotification(identifier);
    freeNotificationInfos.scheduledIdentifiers.push_back(std::move(oneShot));
}

void LocalNotificationUtility::CancelFreeNotification(const std::string& identifier) {
    std::vector<OneShot>& oneShots = freeNotificationInfos.scheduledIdentifiers;
    const auto found = std::ranges::find(oneShots, identifier, &OneShot::identifier);
    if (found == oneShots.end()) return;
    if (!found->idOnWrapper.empty()) notificationWrapper->CancelNotification(found->idOnWrapper);
    oneShots.erase(found);
}

void LocalNotificationUtility::OnApplicationFocus(bool focus) {
    if (!isInitialized) return;
    if (focus) {
        TakeBackAll();
        return;
    }
    ScheduleDailyEntries();
    ScheduleOneShots();
    ScheduleReturnReminders();
    WriteOneShots(freeNotificationInfos.scheduledIdentifiers);
}

void LocalNotificationUtility::TakeBackAll() {
    std::vector<OneShot>& oneShots = freeNotificationInfos.scheduledIdentifiers;
    for (auto index = std::ssize(oneShots) - 1; index >= 0; --index) {
        const OneShot& oneShot = oneShots[index];
        if (!oneShot.idOnWrapper.empty() && FromBinaryDate(oneShot.scheduledDateTime) >= Time::Now()) {
            if (!notificationWrapper->IsNotificationDelivered(oneShot.idOnWrapper)) continue;
            notificationWrapper->CancelNotification(oneShot.idOnWrapper);
        }
        oneShots.erase(oneShots.begin() + index);
    }
    notificationWrapper->CancelAllNotifications();
}

void LocalNotificationUtility::ScheduleDailyEntries() {
    const DateTime now = Time::Now();
    for (const Ref<FreeNotification>& entry : settings->freeNotificationInfos) {
        const DateTime due = now.Date().AddDays(entry->scheduledDay) + TimeSpan::FromHours(entry->scheduledHour) +
                             TimeSpan::FromMinutes(entry->scheduledMinute);
        notificationWrapper->ScheduleNotification(entry->identifier, entry->title, entry->message, due - now, 0);
    }
}

void LocalNotificationUtility::ScheduleOneShots() {
    for (OneShot& oneShot : freeNotificationInfos.scheduledIdentifiers) {
        if (oneShot.identifier.empty()) continue;
        const TimeSpan delay = FromBinaryDate(oneShot.scheduledDateTime) - Time::Now();
        oneShot.idOnWrapper =
            notificationWrapper->ScheduleNotification(oneShot.identifier, oneShot.title, oneShot.message, delay, 0);
    }
}

void LocalNotificationUtility::ScheduleReturnReminders() {
    if (settings->repeatNotificationInfos.empty()) return;
    for (int count = 0; count < settings->repeatNotificationCount;) {
        for (const NotificationSettings::NotificationInfo& text : settings->repeatNotificationInfos) {
            const TimeSpan delay{repeatNotificationInfo.interval.ticks * (count + 1)};
            notificationWrapper->ScheduleNotification(RETURNNOTI_BASEID + std::to_string(count), text.title,
                                                      text.message, delay, count);
            ++count;
        }
    }
}

void LocalNotificationUtility::PermissionRequest(Ref<GameEvent>) {
    const Ref<ANotificationCenter> center = Provider<ANotificationCenter>();
    if (center->HasPermission(postPermission)) return;
    Log::Info("RequestUserPermission");
    center->RequestPermission(postPermission);
}

void LocalNotificationUtility::RequestAndroid(Ref<GameEvent> gameEvent) {
    gameEvent->onTweenActivate(nullptr, RequestPermissionIE());
}

void LocalNotificationUtilityBehaviour::OnFocusChanged(bool hasFocus) {
    localNotificationUtility->OnApplicationFocus(hasFocus);
}

}  // namespace Velmora
