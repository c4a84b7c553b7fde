// The outside services in a play test: getting through an ad, and reading what the offline providers recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Velmora {

class Playtest;

/// Whether the ad card is up.
bool IsAdShowing(const Playtest& game);
/// After the press that asks for a rewarded ad: waits for the card, stays until it has paid and closes it.
void WatchAd(Playtest& game);
/// Waits for the card and closes it at once, which ends an interstitial and forfeits a rewarded ad.
void CloseAd(Playtest& game);

struct ServiceCall {
    std::string service;
    std::string event;
    std::map<std::string, std::string> values;
};

/// The lines of services.log for one service ("ads", "analytics", "attribution", "notifications", "haptics" or
/// "review"), oldest first; only those of `event` when it is given.
std::vector<ServiceCall> ServiceCalls(const std::string& service, const std::string& event = {});

}  // namespace Velmora
