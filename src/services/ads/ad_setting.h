// Which ad network the game uses, and what its ads are called in reports.
#pragma once

#include "base/fields.h"
#include "base/selectable_reference.h"
#include "engine/assets/asset.h"

namespace Velmora {

class InterstitialPrePlayCanvas;

/// The settings of one ad network.
struct AAdUnitSettings : Object {
    /// The registered `AAdSDKConnector` that talks to it.
    virtual TypeId SdkManagerType() const = 0;
};

struct AdSetting final : Asset {
    Ref<InterstitialPrePlayCanvas> interstitialPrePlayCanvas;
    /// None disables ads.
    SelectableReference<AAdUnitSettings> useAdConnector;
    /// Display names, by kind id.
    std::vector<std::string> instAdTypeDefs, rewardAdTypeDefs;

    // How often interstitials may come, in scaled seconds, until remote values say otherwise. Left out, each is the
    // pacing's own default. The first interval is a new player's, who has launched the game once; everyone else waits
    // `playInterval` for the first permission of a run.
    float firstPlayInterval = 120, playInterval = 120, intervalAfterAd = 60, playPeriod = 300;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora
