// What the game needs of an ad mediation service. Requests are answered through the signals, on the main thread.
#pragma once

#include <array>
#include <string>

#include "base/signal.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

enum class AdFormat { Interstitial, Banner, Rewarded, AppOpen, MediumRectangle, RewardedInterstitial };
constexpr const char* NamesOf(AdFormat) {
    return "Interstitial Banner Rewarded AppOpen MediumRectangle RewardedInterstitial";
}

enum class BannerPosition { BottomCenter };

/// One showing of an ad.
struct AdImpression {
    /// US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitID;
    std::string placement;
    std::string creativeID;
};

struct AdFormatEvents {
    Signal<void()> onLoaded, onDisplayed, onClicked, onRewardReceived, onHidden;
    Signal<void(const std::string& errorName)> onLoadFailed, onDisplayFailed;
    Signal<void(const AdImpression&)> onRevenuePaid;
};

class AAdMediator : public Behaviour {
public:
    Signal<void()> onInitialized;
    AdFormatEvents& EventsOf(AdFormat format) { return events.at(static_cast<size_t>(format)); }

    virtual void Start(const std::string& key) = 0;
    virtual std::string CountryCode() const = 0;
    /// Opens the service's own screen of diagnostics.
    virtual void ShowDebugger() = 0;

    // Full-screen formats.
    virtual void Load(AdFormat format, const std::string& unitID) = 0;
    virtual bool IsReady(const std::string& unitID) const = 0;
    virtual void Show(AdFormat format, const std::string& unitID) = 0;

    virtual void CreateBanner(const std::string& unitID, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unitID) = 0;
    virtual void HideBanner(const std::string& unitID) = 0;

private:
    std::array<AdFormatEvents, 6> events;
};

}  // namespace Velmora
