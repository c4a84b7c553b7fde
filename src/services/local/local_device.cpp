#include "services/local/local_device.h"

#include <fmt/format.h>

#include "base/fields.h"
#include "engine/time.h"
#include "services/local/service_log.h"

namespace Velmora {

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    ServiceLog::Record("notifications", "RegisterChannel",
                       {{"id", channel.id},
                        {"name", channel.name},
                        {"description", channel.description},
                        {"importance", std::to_string(channel.importance)}});
}

int LocalNotificationCenter::Send(const DeviceNotification& notification) {
    fireTimes[++lastID] = notification.fireTime;
    ServiceLog::Record("notifications", "Schedule",
                       {{"id", std::to_string(lastID)},
                        {"channel", notification.channelID},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon},
                        {"fireTime", notification.fireTime.ToString()},
                        {"number", std::to_string(notification.number)}});
    return lastID;
}

void LocalNotificationCenter::Cancel(int id) {
    fireTimes.erase(id);
    ServiceLog::Record("notifications", "Cancel", {{"id", std::to_string(id)}});
}

void LocalNotificationCenter::CancelAllScheduled() {
    std::erase_if(fireTimes, [](const auto& entry) { return entry.second > Time::Now(); });
    ServiceLog::Record("notifications", "CancelAllScheduled");
}

void LocalNotificationCenter::CancelAllDisplayed() {
    std::erase_if(fireTimes, [](const auto& entry) { return entry.second <= Time::Now(); });
    ServiceLog::Record("notifications", "CancelAllDisplayed");
}

bool LocalNotificationCenter::IsDelivered(int id) const {
    return fireTimes.contains(id) && fireTimes.at(id) <= Time::Now();
}

void LocalNotificationCenter::RequestPermission(const std::string& permission) {
    ServiceLog::Record("notifications", "RequestPermission", {{"permission", permission}});
    request = StartRoutine(GrantIE());
}

Routine LocalNotificationCenter::GrantIE() {
    co_await NextFrame();
    isPermitted = true;
}

void LocalVibrator::Vibrate(int milliseconds) {
    ServiceLog::Record("haptics", "Vibrate", {{"milliseconds", std::to_string(milliseconds)}});
}

void LocalVibrator::Vibrate(const std::vector<int>& pattern, int repeat) {
    ServiceLog::Record("haptics", "Vibrate",
                       {{"pattern", fmt::format("{}", fmt::join(pattern, ","))}, {"repeat", std::to_string(repeat)}});
}

void LocalVibrator::Cancel() { ServiceLog::Record("haptics", "Cancel"); }

void LocalVibrator::Describe(Fields& fields) { fields("sdkLevel", sdkLevel); }

Task<ReviewResult> LocalStoreReview::RequestFlow() {
    ServiceLog::Record("review", "RequestFlow");
    co_await NextFrame();
    co_return ReviewResult{.reviewInfo = "offline"};
}

Task<ReviewResult> LocalStoreReview::LaunchFlow(std::string reviewInfo) {
    ServiceLog::Record("review", "LaunchFlow", {{"reviewInfo", reviewInfo}});
    co_await NextFrame();
    co_return ReviewResult{};
}

}  // namespace Velmora
