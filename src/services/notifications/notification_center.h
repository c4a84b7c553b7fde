// What the game needs of the device's notification service.
#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct DeviceNotification {
    std::string channelID;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    int number = 0;
};

class ANotificationCenter : public Behaviour {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives the notification's id.
    virtual int Send(const DeviceNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual bool IsDelivered(int id) const = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual bool IsRequestPending() const = 0;
};

}  // namespace Velmora
