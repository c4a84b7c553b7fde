// The notification utility's view of a device. The notification settings choose the implementation.
#pragma once

#include <string>

#include "base/date_time.h"
#include "base/object.h"

namespace Velmora {

class ALocalNotificationWrapper : public Object {
public:
    virtual void Initialize() = 0;
    /// Gives the device's id for it.
    virtual std::string ScheduleNotification(const std::string& identifier, const std::string& title,
                                             const std::string& message, TimeSpan elapseSpan, int badgeCount) = 0;
    virtual void CancelNotification(const std::string& notificationID) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual bool IsNotificationDelivered(const std::string& notificationID) = 0;
};

/// Posts on one channel of the `ANotificationCenter`.
class MobileNotificationWrapper final : public ALocalNotificationWrapper {
public:
    void Initialize() override;
    std::string ScheduleNotification(const std::string& identifier, const std::string& title,
                                     const std::string& message, TimeSpan elapseSpan, int badgeCount) override;
    void CancelNotification(const std::string& notificationID) override;
    void CancelAllNotifications() override;
    bool IsNotificationDelivered(const std::string& notificationID) override;
};

}  // namespace Velmora
