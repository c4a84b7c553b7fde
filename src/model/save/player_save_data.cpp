/*
 * Names the stored fields of the player, settings, tutorial and ad records. In save_record.cpp the
 * player and tutorial fields are also looked up by these strings, so the two places must agree.
 */
#include "model/save/player_save_data.h"

namespace Velmora {

void PlayerInfoSaveData::Describe(Fields& fields) {
    fields("id", id)("playTime", playTime);
    fields("lastLoginDate", lastLoginDate)("lastLogoutDate", lastLogoutDate);
    fields("currentLoginDate", currentLoginDate)("currentLogoutDate", currentLogoutDate);
    fields("loginCount", loginCount)("loginCountByDay", loginCountByDay);
}

void SettingsSaveData::Describe(Fields& fields) {
    fields("bgmVolume", bgmVolume)("seVolume", seVolume)("canVibrate", canVibrate);
}

void TutorialSaveData::Describe(Fields& fields) {
    fields("hasMovedOnce", hasMovedOnce)("hasAssignedMinerOnce", hasAssignedMinerOnce);
    fields("hasGotExplosiveOnce", hasGotExplosiveOnce)("hasPlacedExplosiveOnce", hasPlacedExplosiveOnce);
    // Stored files know the flag by this name.
    fields("hasShownInterstitialOnce", isAllReadyShowShopButton);
}

// The date goes in as the bare 64-bit number, not as a stamp of six fields.
void AdsSaveData::Describe(Fields& fields) {
    fields("isShowInterstitial", isShowInterstitial)("isShowBanner", isShowBanner);
    fields("noAdsDepriveDate", noAdsDepriveDate);
}

}  // namespace Velmora
