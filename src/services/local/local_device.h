// Stand-ins for a phone's notifications, vibrator and store. They keep the state that the real ones would, and write
// each call to the service log.
#pragma once

#include <map>

#include "services/device/store_review.h"
#include "services/device/vibrator.h"
#include "services/notifications/notification_center.h"

namespace Velmora {

/// A notification counts as delivered from its fire time on. Permission is granted a frame after it is asked for.
class LocalNotificationCenter final : public ANotificationCenter {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const DeviceNotification& notification) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    bool IsDelivered(int id) const override;

    bool HasPermission(const std::string&) const override { return isPermitted; }
    void RequestPermission(const std::string& permission) override;
    bool IsRequestPending() const override { return request.IsRunning(); }

private:
    Routine GrantIE();

    std::map<int, DateTime> fireTimes;
    int lastID = 0;
    Routine request;
    bool isPermitted = false;
};

class LocalVibrator final : public AVibrator {
public:
    int sdkLevel = 34;

    int SdkLevel() const override { return sdkLevel; }
    void Vibrate(int milliseconds) override;
    void Vibrate(const std::vector<int>& pattern, int repeat) override;
    void Cancel() override;

    void Describe(Fields& fields) override;
};

/// Shows nothing, as a store may choose to.
class LocalStoreReview final : public AStoreReview {
public:
    Task<ReviewResult> RequestFlow() override;
    Task<ReviewResult> LaunchFlow(std::string reviewInfo) override;
};

}  // namespace Velmora
