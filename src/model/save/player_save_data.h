// The small top-level records: who the player is, their settings, one-time tutorial events and the ad switches.
// The field lists of all save records are the keys of the current file format, so stored files rely on them.
#pragma once

#include "model/save/date_time_raw.h"

namespace Velmora {

struct PlayerInfoSaveData : TopLevelRecord<PlayerInfoSaveData> {
    std::string id;
    /// Whole seconds.
    int playTime = 0;
    DateTimeRaw lastLoginDate{1900, 1, 1, 1, 0, 0};
    DateTimeRaw lastLogoutDate = lastLoginDate;
    DateTimeRaw currentLoginDate = lastLoginDate;
    /// Stamped by each periodic save.
    DateTimeRaw currentLogoutDate = lastLoginDate;
    int loginCount = 0;
    int loginCountByDay = 1;

    void Describe(Fields& fields);
};

struct SettingsSaveData : TopLevelRecord<SettingsSaveData> {
    float bgmVolume = 0.5f;
    float seVolume = 1;
    bool canVibrate = true;

    void Describe(Fields& fields);
};

struct TutorialSaveData : TopLevelRecord<TutorialSaveData> {
    bool hasMovedOnce = false;
    bool hasAssignedMinerOnce = false;
    bool hasGotExplosiveOnce = false;
    bool hasPlacedExplosiveOnce = false;
    bool isAllReadyShowShopButton = false;

    void Describe(Fields& fields);
};

struct AdsSaveData : TopLevelRecord<AdsSaveData> {
    bool isShowInterstitial = true;
    bool isShowBanner = true;
    /// The end of a timed no-ads period, from `ToBinaryDate`. 0 with both flags false means no ads for good.
    int64_t noAdsDepriveDate = 0;

    void Describe(Fields& fields);
};

}  // namespace Velmora
