// Which reminders the game leaves with the device when it goes to the background.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "base/selectable_reference.h"
#include "engine/assets/asset.h"

namespace Velmora {

class ALocalNotificationWrapper;
struct FreeNotification;

struct NotificationSettings : Asset {
    struct NotificationInfo {
        std::string title;
        std::string message;

        void Describe(Fields& fields) { fields("title", title)("message", message); }
    };

    SelectableReference<ALocalNotificationWrapper> usingWrapper;
    /// The texts of the reminders to come back, used in turn.
    std::vector<NotificationInfo> repeatNotificationInfos;
    /// At least this many; the last round of texts is completed.
    int repeatNotificationCount = 10;
    /// Minutes between reminders.
    int repeatNotificationInitInterval = 1;
    /// Those that are due by the calendar.
    std::vector<Ref<FreeNotification>> freeNotificationInfos;

    void Describe(Fields& fields) override {
        fields("usingWrapper", usingWrapper)("repeatNotificationInfos", repeatNotificationInfos);
        fields("repeatNotificationCount", repeatNotificationCount);
        fields("repeatNotificationInitInterval", repeatNotificationInitInterval);
        fields("freeNotificationInfos", freeNotificationInfos);
    }
};

}  // namespace Velmora
