// Ads without a network: a full-screen card and a banner strip show the game's own house ads. As a real service does,
// it answers in a later frame, uses an ad up by showing it, and loads none while the device is offline.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "services/ads/ad_mediator.h"

namespace Velmora {

class LocalAdCard;

class LocalAdMediator final : public AAdMediator {
public:
    Ref<LocalAdCard> card;
    Ref<SceneObject> banner;
    /// How long a rewarded ad must stay open, in real seconds.
    float rewardSeconds = 3;

    void Start(const std::string& key) override;
    /// The code for an unknown region.
    std::string CountryCode() const override { return "ZZ"; }
    void ShowDebugger() override;

    void Load(AdFormat format, const std::string& unitID) override;
    bool IsReady(const std::string& unitID) const override;
    void Show(AdFormat format, const std::string& unitID) override;

    void CreateBanner(const std::string& unitID, BannerPosition position) override;
    void ShowBanner(const std::string& unitID) override;
    void HideBanner(const std::string& unitID) override;

    void Describe(Fields& fields) override;

private:
    struct Showing {
        AdFormat format;
        std::string unitID;
        float seconds = 0;
        bool isRewardDue = false;
    };
    struct Answer {
        int64_t askedInFrame;
        std::function<void()> give;
    };

    void OnCreated() override;
    void Update() override;
    void AnswerLater(std::function<void()> give);
    /// Logs a notification and raises it, in a later frame.
    void Notify(AdFormat format, const std::string& unitID, const char* event, Signal<void()> AdFormatEvents::* signal);
    void PayImpression(AdFormat format, const std::string& unitID);
    void FinishLoads();
    void WatchRewardedAd();
    void CloseCard();

    bool isMediatorStarted = false;
    std::map<std::string, AdFormat> loadingUnits;
    std::set<std::string> readyUnits;
    std::optional<Showing> showing;
    std::deque<Answer> answers;
};

}  // namespace Velmora
