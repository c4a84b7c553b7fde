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

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora
