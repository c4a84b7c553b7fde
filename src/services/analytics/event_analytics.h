// What the game needs of an event analytics service, which also hands out the remote configuration.
#pragma once

#include "base/signal.h"
#include "services/providers.h"

namespace Velmora {

enum class TrackedAdType { Interstitial, Reward, Banner };
constexpr const char* NamesOf(TrackedAdType) { return "Interstitial Reward Banner"; }

enum class ProgressionStep { Started, Completed };
constexpr const char* NamesOf(ProgressionStep) { return "Started Completed"; }

struct TrackedAd {
    TrackedAdType type;
    std::string provider;
    std::string unitName;
    std::string location;
    double revenue = 0;
};

class AEventAnalytics : public Behaviour {
public:
    /// Remote values have arrived or changed.
    Signal<void()> onRemoteConfigsUpdated;

    /// May be called again.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;

    virtual void SendEvent(const std::string& name, const EventValues& values = {}) = 0;
    virtual void SendNumber(const std::string& name, double value) = 0;
    virtual void SendProgression(ProgressionStep step, const std::string& environment, const std::string& stage,
                                 double value) = 0;
    virtual void TrackAd(const TrackedAd& ad) = 0;

    virtual bool HasRemoteConfigs() const = 0;
    virtual std::string RemoteConfig(const std::string& key, const std::string& fallback) const = 0;
};

/// Sent around each interstitial.
inline void SendEventPreInterstitialAds() { Provider<AEventAnalytics>()->SendEvent("PreInterstitialAds"); }
inline void SendEventPostInterstitialAds() { Provider<AEventAnalytics>()->SendEvent("PostInterstitialAds"); }

}  // namespace Velmora
