#include "services/notifications/notification_wrapper.h"

#include "engine/time.h"
#include "services/notifications/notification_center.h"
#include "services/number_text.h"
#include "services/providers.h"

namespace Velmora {
namespace {

constexpr const char* applicationIdentifier = "game.velmora";
constexpr const char* productName = "Velmora";
constexpr int highImportance = 4;

ANotificationCenter& Center() { return *Provider<ANotificationCenter>(); }

}  // namespace

void MobileNotificationWrapper::Initialize() {
    Center().RegisterChannel(
        {applicationIdentifier, productName, std::string("Notification of ") + productName, highImportance});
}

std::string MobileNotificationWrapper::ScheduleNotification(const std::string&, const std::string& title,
                                                            const std::string& message, TimeSpan elapseSpan,
                                                            int badgeCount) {
    return std::to_string(Center().Send(
        {applicationIdentifier, title, message, "icon_small", "icon_large", Time::Now() + elapseSpan, badgeCount}));
}

void MobileNotificationWrapper::CancelNotification(const std::string& notificationID) {
    if (const std::optional<int> id = ParseNumber<int>(notificationID)) Center().Cancel(*id);
}

void MobileNotificationWrapper::CancelAllNotifications() {
    Center().CancelAllScheduled();
    Center().CancelAllDisplayed();
}

bool MobileNotificationWrapper::IsNotificationDelivered(const std::string& notificationID) {
    const std::optional<int> id = ParseNumber<int>(notificationID);
    return id && Center().IsDelivered(*id);
}

}  // namespace Velmora
