// Schedules the game's notifications. The device hears of them only when the game goes to the background, and they are
// all taken back when it returns: the daily entries, the stored one-shots and a series of reminders to come back.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/utility_presenter.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class ALocalNotificationWrapper;
class GameEvent;
struct NotificationSettings;

class LocalNotificationUtility final : public IUtilityPresenter {
public:
    /// A one-shot. The list of them is kept between runs as a preference.
    struct FreeNotificationInfo {
        std::string identifier;
        /// Empty until the device has it.
        std::string idOnWrapper;
        std::string title;
        std::string message;
        /// From `ToBinaryDate`.
        int64_t scheduledDateTime = 0;
    };
    struct FreeNotificationInfos {
        std::vector<FreeNotificationInfo> scheduledIdentifiers;
    };
    struct RepeatNotificationInfo {
        TimeSpan interval;
    };

    static constexpr const char* RETURNNOTI_BASEID = "RETURNNOTI_";

    Ref<NotificationSettings> settings;
    FreeNotificationInfos freeNotificationInfos;
    RepeatNotificationInfo repeatNotificationInfo;

    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;

    /// Stores a one-shot that is due after `elapsedTime`, in place of any with the same identifier.
    void SetFreeNotification(const std::string& identifier, const std::string& title, const std::string& message,
                             TimeSpan elapsedTime);
    void CancelFreeNotification(const std::string& identifier);
    void OnApplicationFocus(bool focus);

    /// Asks the player for leave to post notifications, unless it is given already.
    void PermissionRequest(Ref<GameEvent> gameEvent);
    /// Makes that request as a sequence of the scene, which lasts until the player has answered.
    void RequestAndroid(Ref<GameEvent> gameEvent);

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void TakeBackAll();
    void ScheduleDailyEntries();
    void ScheduleOneShots();
    void ScheduleReturnReminders();

    Owned<ALocalNotificationWrapper> notificationWrapper;
};

/// Passes focus changes on to the utility.
class LocalNotificationUtilityBehaviour final : public Behaviour {
public:
    Ref<LocalNotificationUtility> localNotificationUtility;

private:
    void OnFocusChanged(bool hasFocus) override;
};

}  // namespace Velmora
