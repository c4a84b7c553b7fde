/*
 * Carries a repair from the prompt at the site to its completion. The triggers open the prompt, a
 * click on it adds the save record and sets a finish time, and `RepairIterator`, which has to be
 * called for as long as the repair runs, works out the time left from the clock and completes the
 * repair at zero. An ad or tokens only move the finish time. `LoadSaveData` puts a site back into
 * its saved state, and the virtual methods supply what differs between the kinds of repair.
 */
#include "systems/framework/repair_system.h"

#include "ecs/collider_trigger_listener.h"
#include "engine/time.h"
#include "model/components/player_input_component.h"
#include "model/definitions/free_notification.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/utility/component_utility.h"
#include "services/ads/advertizement_utility.h"
#include "services/notifications/local_notification_utility.h"
#include "systems/framework/tween_system.h"
#include "views/world/repair_canvas.h"

namespace Velmora {

namespace {

// The timer is only a copy of the time left, renewed from the clock. It falls below zero once the
// finish time has passed, so the price and the display clamp it.
void RefreshTimer(ARepairable& site) {
    site.repairTimer = static_cast<float>((site.finishTime - Time::Now()).TotalSeconds());
}

void ShowModel(ARepairable& site, Ref<SceneObject> model) {
    ComponentUtility::DestroyChildren(site.modelParent);
    Instantiate(model, site.modelParent);
    // The exchange empties the handle, so the next change of model does not destroy the same
    // effect again.
    Destroy(std::exchange(site.vfxRepairing, {}));
}

void ShowModelRepairing(ARepairable& site) {
    ShowModel(site, site.modelRepairingTemplate);
    // Made after the model is swapped, since `ShowModel` destroys the effect that the site holds.
    site.vfxRepairing = Instantiate(site.vfxRepairingTemplate, site.owner->transform);
    site.vfxRepairing->SetRotation(noRotation);
}

}  // namespace

ARepairSystem::ARepairSystem(std::shared_ptr<FloorSaveData> floorSaveData,
                             std::shared_ptr<RepairSaveData> repairSaveData,
                             Ref<AdvertizementUtility> advertizementUtility,
                             Ref<LocalNotificationUtility> notificationUtility)
    : floorSaveData(std::move(floorSaveData)),
      repairSaveData(std::move(repairSaveData)),
      advertizementUtility(advertizementUtility),
      notificationUtility(notificationUtility) {}

float ARepairSystem::CalculateRepairTime(const RepairSaveData& counts) {
    const int started = SaturatingAdd(counts.bridgeCount, counts.minecartCount);
    const auto& rows = Tuning().repairTimeTable.elementList;
    // A row counts from its own key up to the one before the next key. With keys 1, 3 and 6, a
    // count of 4 takes the row of 3; a count that no pair of rows encloses, such as 8, takes the
    // last row.
    for (size_t row = 0; row + 1 < rows.size(); ++row)
        if (rows[row].key <= started && started < rows[row + 1].key) return rows[row].value;
    return rows.empty() ? 0 : rows.back().value;
}

int ARepairSystem::GetRepairTokenPrice(float remaining) {
    // A part of a token's time costs a whole token: 61 seconds left give 61 / 30 = 2.03, so 3
    // tokens. At zero or below the price is 0.
    return CeilToInt(std::max(remaining, 0.0f) / TOKEN_SHORTEN_TIME);
}

void ARepairSystem::SetupCollider(Ref<ARepairable> site) {
    // The tag and the need for repair are tested at each contact and not when subscribing, so the
    // same subscriptions serve the site before, during and after its repair.
    const auto onPlayer = [this, site](ColliderTriggerListener::Contact& contact, std::function<void()> action) {
        contact.Add(this, [this, site, action](Ref<Entity>, Ref<Collider> other) {
            if (other->CompareTag(Tags::player) && NeedsRepair(*site)) action();
        });
    };
    site->triggerListener->owner = site->triggerListenerFar->owner = site->owner;
    onPlayer(site->triggerListener->onTriggerEnter, [this, site] { ShowRepairCanvas(*site, Zone::Near); });
    // Leaving the near trigger is treated as being in the far zone, so the prompt stays up; only
    // leaving the far trigger hides it.
    onPlayer(site->triggerListener->onTriggerExit, [this, site] { ShowRepairCanvas(*site, Zone::Far); });
    onPlayer(site->triggerListenerFar->onTriggerEnter, [this, site] { ShowRepairCanvas(*site, Zone::Far); });
    onPlayer(site->triggerListenerFar->onTriggerExit, [this, site] { Prompt(*site).HideUI(0); });
}

void ARepairSystem::LoadSaveData(ARepairable& site) {
    const RepairSiteSaveData* record = FindRecord(site);
    if (!record) return ShowModel(site, site.modelBrokenTemplate);

    site.finishTime = record->finishTime;
    RefreshTimer(site);
    // A repair whose time ran out while the game was closed still loads as running, with a timer
    // at or below zero. The next `RepairIterator` then completes it in the usual way, camera visit
    // included.
    Running(site) = !record->isRepairCompleted;
    if (Running(site)) return ShowModelRepairing(site);
    ShowModel(site, site.modelRepairedTemplate);
    OnRepaired(site);
}

void ARepairSystem::ShowRepairCanvas(ARepairable& site, Zone zone) {
    if (!Running(site)) return OfferRepair(site, zone);
    ShowRepairing(site);
    // The large prompt needs both the near zone and more than 30 seconds left; at exactly 30 it is
    // already the small one.
    if (zone == Zone::Near && site.repairTimer > CANNOT_MAXIMIZE_BELOW_DURATION)
        Prompt(site).PlayMaximizedAnimation();
    else
        Prompt(site).PlayMinimizedAnimation();
}

void ARepairSystem::ShowStartButton(ARepairable& site) {
    Prompt(site).ShowUIPreStart([this, site = Ref<ARepairable>(&site)] { OnClickRepairButton(*site); });
}

void ARepairSystem::ReopenPrompt(ARepairable& site) {
    Prompt(site).HideUI(0);
    Prompt(site).PlayShowAnimation();
}

void ARepairSystem::ShowRepairing(ARepairable& site) {
    const Ref<ARepairable> handle = &site;
    Prompt(site).ShowUIRepairing(
        GetRepairUIData(site), [this, handle] { OnClickRewardButton(handle); },
        [this, handle] { OnClickTokenButton(*handle); });
}

RepairUIData ARepairSystem::GetRepairUIData(const ARepairable& site) const {
    const int price = GetRepairTokenPrice(site.repairTimer);
    return {std::max(site.repairTimer, 0.0f), price, gameEvent->onHasCurrencyCount(site.tokenCurrency, price)};
}

void ARepairSystem::OnClickRepairButton(ARepairable& site) {
    gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true);
    // A record means that the repair has begun, so a second click must neither add another nor
    // restart the clock.
    if (FindRecord(site)) return;

    // The record comes first: adding it raises the count by which the duration is looked up, and
    // `SetFinishTime` needs it to store the time.
    AddRecord(site);
    Running(site) = true;
    SetFinishTime(site, Time::Now().AddSeconds(CalculateRepairTime(*repairSaveData)));
    ReopenPrompt(site);
    if (site.repairTimer < CANNOT_MAXIMIZE_BELOW_DURATION) Prompt(site).ForcePlayMinimizedAnimation();
    ShowRepairing(site);
    ShowModelRepairing(site);
}

/// A prompt that was up when its repair ended still has its buttons, and an ad can outlast the repair.
bool ARepairSystem::HasTimeLeft(ARepairable& site) const { return Running(site) && site.repairTimer > 0; }

void ARepairSystem::OnClickRewardButton(Ref<ARepairable> site) {
    if (!HasTimeLeft(*site)) return;
    if (GetKind().clicksWhenShortened) gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true);
    const auto onRewarded = [this, site] {
        ((*gameEvent).*GetKind().adWatched)(TruncateToInt(std::max(site->repairTimer, 0.0f)));
        // The ad is reported even if the repair ended meanwhile, then with 0 seconds left; only
        // the cut is left out.
        if (HasTimeLeft(*site)) {
            ShortenTimer(*site, Tuning().repairRewardShortenTime);
            Prompt(*site).PlayTimerDecreaseAnimation();
        }
        gameEvent->onWatchedAds();
    };
    advertizementUtility->ShowRewardAd(onRewarded, GetKind().rewardAdType);
}

void ARepairSystem::OnClickTokenButton(ARepairable& site) {
    if (!HasTimeLeft(site)) return;
    if (GetKind().clicksWhenShortened) gameEvent->PlayFlatSE(Tuning().UIOKSoundClip, true);
    // Price and means are worked out at the click, since the price falls as the timer runs.
    const RepairUIData offer = GetRepairUIData(site);
    if (!offer.canAfford) return;
    gameEvent->onDecreaseCurrency(site.tokenCurrency, offer.tokenPrice);
    // Does not complete the repair itself: the timer is now at zero or just below, and the next
    // `RepairIterator` finishes it.
    SetFinishTime(site, Time::Now());
}

void ARepairSystem::ShortenTimer(ARepairable& site, float seconds) {
    SetFinishTime(site, site.finishTime.AddSeconds(-seconds));
}

// Keeps the site, its saved record and the notification on the same finish time, so changes during
// play have to go through here.
void ARepairSystem::SetFinishTime(ARepairable& site, DateTime finishTime) {
    site.finishTime = finishTime;
    RefreshTimer(site);
    if (RepairSiteSaveData* record = FindRecord(site)) record->finishTime = finishTime;
    const FreeNotification& text = *site.freeNotification;
    notificationUtility->SetFreeNotification(text.identifier, text.title, text.message, finishTime - Time::Now());
}

void ARepairSystem::RepairIterator(ARepairable& site) {
    if (!Running(site)) return;
    RefreshTimer(site);
    Prompt(site).UpdateUI(GetRepairUIData(site));
    if (site.repairTimer < CANNOT_MAXIMIZE_BELOW_DURATION) Prompt(site).PlayMinimizedAnimation();
    if (site.repairTimer <= 0) Complete(site);
}

void ARepairSystem::Complete(ARepairable& site) {
    Running(site) = false;
    site.repairTimer = 0;
    // Asked after this site's own flag is cleared, so that only other repairs can keep the
    // notification.
    if (!IsAnyRunning()) notificationUtility->CancelFreeNotification(site.freeNotification->identifier);
    ShowModel(site, site.modelRepairedTemplate);
    if (RepairSiteSaveData* record = FindRecord(site)) record->isRepairCompleted = true;
    OnRepaired(site);

    const Ref<PlayerGroup> player = Player();
    // Without a player the repair is already complete and recorded; only the visit of the camera
    // is left out.
    if (!player || !player->data2) return;
    if (GetKind().showsRepairedBeforeVisit) Prompt(site).ShowUIRepaired(GetRepairUIData(site));
    gameEvent->onFocusCamera(player->data2, site.owner->sceneObject, RepairIE(&site), {});
}

Routine ARepairSystem::RepairIE(Ref<ARepairable> site) {
    gameEvent->PlayFlatSE(Tuning().newStoneSoundClip, true);
    Prompt(*site).ShowUIRepaired(GetRepairUIData(*site));
    Prompt(*site).PlayTimerCheckPanelAndHideUI();
    // The wait gives the visit its length of 2 seconds.
    co_await TweenSystem::WaitTime(REPAIR_CANVAS_REPAIRED_ANIMATION_DURATION);
}

}  // namespace Velmora
