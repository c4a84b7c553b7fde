#include "services/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "base/fields.h"
#include "engine/platform/background_work.h"
#include "engine/platform/file_system.h"
#include "services/local/service_log.h"
#include "services/number_text.h"

namespace Velmora {

void LocalEventAnalytics::Start() {
    isAnalyticsStarted = true;
    FetchRemoteValues();
}

void LocalEventAnalytics::SendEvent(const std::string& name, const EventValues& values) {
    ServiceLog::Record("analytics", name, values);
}

void LocalEventAnalytics::SendNumber(const std::string& name, double value) {
    SendEvent(name, {{"value", PlainDecimal(value)}});
}

void LocalEventAnalytics::SendProgression(ProgressionStep step, const std::string& environment,
                                          const std::string& stage, double value) {
    SendEvent(
        "Progression",
        {{"step", EnumName(step)}, {"environment", environment}, {"stage", stage}, {"value", PlainDecimal(value)}});
}

void LocalEventAnalytics::TrackAd(const TrackedAd& ad) {
    SendEvent("TrackAdEvent", {{"type", EnumName(ad.type)},
                               {"provider", ad.provider},
                               {"unit", ad.unitName},
                               {"location", ad.location},
                               {"revenue", PlainDecimal(ad.revenue)}});
}

std::string LocalEventAnalytics::RemoteConfig(const std::string& key, const std::string& fallback) const {
    return remoteValues && remoteValues->contains(key) ? remoteValues->at(key) : fallback;
}

void LocalEventAnalytics::OnFocusChanged(bool hasFocus) {
    if (hasFocus && isAnalyticsStarted) FetchRemoteValues();
}

void LocalEventAnalytics::FetchRemoteValues() {
    const Host& host = Engine::Current().GetHost();
    const auto text = std::make_shared<std::optional<std::string>>();
    const auto read = [files = host.files, path = host.dataFolder + "/" + remoteFileName, text] {
        if (files->FileExists(path)) *text = files->Read(path);
    };
    const auto receive = [this, text] {
        if (*text && *text != remoteText) ReceiveRemoteValues(**text);
    };
    Engine::Get<BackgroundWork>().Run(WorkLane::Files, read, WhileAlive(this, receive));
}

void LocalEventAnalytics::ReceiveRemoteValues(const std::string& text) {
    remoteText = text;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("[LocalEventAnalytics] {} does not hold a JSON object.", remoteFileName);
        return;
    }
    remoteValues.emplace();
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            remoteValues->emplace(key, value);
        else
            Log::Warning("[LocalEventAnalytics] The remote value {} is not a text.", key);
    }
    onRemoteConfigsUpdated();
}

void LocalAttributionTracker::TrackAdRevenue(const AdRevenue& revenue) {
    ServiceLog::Record("attribution", "AdRevenue",
                       {{"source", revenue.source},
                        {"revenue", PlainDecimal(revenue.revenue)},
                        {"currency", revenue.currency},
                        {"network", revenue.network},
                        {"unit", revenue.unit},
                        {"placement", revenue.placement}});
}

}  // namespace Velmora
