// Analytics without a server. Events go to the service log, and remote values come from remote-config.json in the data
// folder, an object of texts, which is looked at on each start and whenever the game comes to the front.
#pragma once

#include <map>
#include <optional>

#include "services/analytics/attribution_tracker.h"
#include "services/analytics/event_analytics.h"

namespace Velmora {

class LocalEventAnalytics final : public AEventAnalytics {
public:
    static constexpr const char* remoteFileName = "remote-config.json";

    void Start() override;
    bool IsStarted() const override { return isAnalyticsStarted; }

    void SendEvent(const std::string& name, const EventValues& values) override;
    void SendNumber(const std::string& name, double value) override;
    void SendProgression(ProgressionStep step, const std::string& environment, const std::string& stage,
                         double value) override;
    void TrackAd(const TrackedAd& ad) override;

    bool HasRemoteConfigs() const override { return remoteValues.has_value(); }
    std::string RemoteConfig(const std::string& key, const std::string& fallback) const override;

private:
    void OnFocusChanged(bool hasFocus) override;
    void FetchRemoteValues();
    void ReceiveRemoteValues(const std::string& text);

    bool isAnalyticsStarted = false;
    std::optional<std::string> remoteText;
    std::optional<std::map<std::string, std::string>> remoteValues;
};

class LocalAttributionTracker final : public AAttributionTracker {
public:
    std::string DeviceID() const override { return DeviceIdentifier(); }
    void TrackAdRevenue(const AdRevenue& revenue) override;
};

}  // namespace Velmora
