/*
 * Checks the core settings and the pooled templates: regular saving, the list of utility
 * presenters and the active state of what is pooled. Utilities are found by their dynamic type, so
 * one lookup serves to prove that a utility is listed, that another is absent and that two stand
 * in the right order. The reminder check hangs on that list as well, as it reads its settings from
 * the notification utility found there.
 */
#include <algorithm>

#include "app/rules/rule_checks.h"
#include "core/core_settings.h"
#include "core/login_info_record_utility.h"
#include "core/play_time_record_utility.h"
#include "core/touch/touch_utility.h"
#include "core/windows/common_windows.h"
#include "debug/mode/debug_system.h"
#include "debug/remote/master_data_remote_loader.h"
#include "ecs/entity_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/free_notification.h"
#include "model/notifications/notification_settings.h"
#include "model/resources_data.h"
#include "services/ads/advertizement_utility.h"
#include "services/analytics/analytics_utility.h"
#include "services/device/haptics_utility.h"
#include "services/notifications/local_notification_utility.h"
#include "systems/out_game/item_presenters.h"

namespace Velmora {
namespace {

using Utilities = std::vector<Owned<IUtilityPresenter>>;

constexpr int fewestMinutesBetweenReminders = 120;

// Gives the first entry that is a Utility or derives from it, and end() if there is none. An entry
// whose pointer is null is passed over, since dynamic_cast of null is null.
template <class Utility>
Utilities::const_iterator PlaceOf(const Utilities& utilities) {
    return std::ranges::find_if(utilities, [](const auto& utility) { return dynamic_cast<Utility*>(utility.Get()); });
}

// The fold runs Require once for each wanted type, so several missing utilities are all reported
// in one pass.
template <class... Wanted>
void RequireUtilities(const Utilities& utilities, const Findings& findings) {
    (findings.Require(PlaceOf<Wanted>(utilities) != utilities.end(), "utilityPresenters needs {}",
                      TypeOf<Wanted>()->name),
     ...);
}

void CheckReminders(const NotificationSettings& settings, const Findings& findings) {
    findings.Require(settings.repeatNotificationInitInterval >= fewestMinutesBetweenReminders,
                     "reminders must be at least {} minutes apart", fewestMinutesBetweenReminders);
    // An empty entry is reported like one with a scheduledDay of 0.
    for (const Ref<FreeNotification>& reminder : settings.freeNotificationInfos)
        findings.Require(reminder && reminder->scheduledDay >= 1, "a reminder's scheduledDay must be 1 or more");
}

void CheckUtilities(const Utilities& utilities, const Findings& findings) {
    RequireUtilities<CommonWindowUtility, LoginInfoRecordUtility, PlayTimeRecordUtility, OutGameUtility,
                     AdvertizementUtility, AnalyticsUtility, LocalNotificationUtility, HapticsUtility, DebugSystem,
                     TouchUtility>(utilities, findings);
    findings.Require(PlaceOf<MasterDataRemoteLoader>(utilities) == utilities.end(),
                     "utilityPresenters must not list MasterDataRemoteLoader");
    // Positions in the list are compared: with analytics at 2 and advertising at 5, 5 <= 2 fails.
    // A missing utility counts as end(), so missing advertising is reported here too if analytics
    // is listed, while missing analytics is not.
    findings.Require(PlaceOf<AdvertizementUtility>(utilities) <= PlaceOf<AnalyticsUtility>(utilities),
                     "advertising must be set up before analytics");
    // PlaceOf has proved the type by then, so static_cast is enough. Without the utility or its
    // settings, reminders are not checked.
    if (const auto place = PlaceOf<LocalNotificationUtility>(utilities); place != utilities.end())
        if (const auto settings = static_cast<const LocalNotificationUtility&>(**place).settings)
            CheckReminders(*settings, findings);
}

/// The pool hands a new copy out as it was authored.
void CheckPooledTemplates(const ResourcesData& data, const Findings& findings) {
    std::vector<Ref<SceneObject>> pooled{data.assignArrowTemplate, data.healthBarTemplate};
    std::vector<Ref<EntityComponent>> entities{data.sweatParticleTemplate, data.minionTemplate,
                                               data.buggageTemplate,       data.dollarStackTemplate,
                                               data.explosiveItemTemplate, data.fieldItemSpawnerTemplate};
    for (const Ref<DropItemAttribute>& drop : data.dropItemAttributes)
        if (drop) entities.push_back(drop->dropItemTemplate);
    for (const Ref<EntityComponent>& entity : entities)
        if (entity) pooled.emplace_back(&entity->Self());
    // A template that is not set is skipped without a finding.
    for (const Ref<SceneObject>& object : pooled)
        if (object) findings.About(object->name).Require(object->IsActiveSelf(), "a pooled template must be active");
}

}  // namespace

void CheckSettings(const CampaignRules& rules, const Findings& findings) {
    findings.Require(rules.coreSettings->regularySave, "regularySave must be true");
    CheckUtilities(rules.coreSettings->utilityPresenters, findings);
    CheckPooledTemplates(*rules.resourcesData, findings);
}

}  // namespace Velmora
