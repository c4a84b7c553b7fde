#include "app/rules/campaign_rules.h"

#include <algorithm>

#include "app/rules/rule_checks.h"
#include "core/core_settings.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_gift_threshold.h"
#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/economy/upgrade_type.h"
#include "model/field_items/timed_items.h"
#include "model/game_constants.h"
#include "model/missions/rewards.h"
#include "model/resources_data.h"

namespace Velmora {
namespace {

template <class T>
void RequireIds(const std::vector<Ref<T>>& list, const char* listName, std::initializer_list<const char*> ids,
                const Findings& findings) {
    for (const char* id : ids)
        findings.Require(std::ranges::any_of(list, [&](const Ref<T>& entry) { return entry && entry->id == id; }),
                         "{} needs the id \"{}\"", listName, id);
}

void CheckMoney(const ResourcesData& data, const Findings& findings) {
    RequireIds(data.dropItemAttributes, "dropItemAttributes", {FixedIds::coal, FixedIds::token}, findings);
    RequireIds(data.currencyDefinitions, "currencyDefinitions", {FixedIds::coin, FixedIds::token}, findings);
    RequireIds(data.explosiveItemAttributeList, "explosiveItemAttributeList", {FixedIds::tnt}, findings);
    RequireIds(data.implementedUpgradeTypes, "implementedUpgradeTypes",
               {FixedIds::playerPickaxe, FixedIds::playerCapacity, FixedIds::minerPickaxe}, findings);
    for (const Ref<UpgradeType>& type : data.implementedUpgradeTypes) {
        // An incomplete upgrade reports itself.
        if (!type || !type->calculation || type->countPerFloor < 1) continue;
        const UpgradeStatus first(type, 0, 0);
        findings.About(type->id).Require(first.nextUpgradeCoinPrice > 0, "the first level costs {}: raise initCoinPrice",
                                         first.nextUpgradeCoinPrice);
    }
}

void CheckGrantedItem(const ResourcesData& data, Ref<AFieldItem> item, const Findings& findings) {
    if (!findings.Require(static_cast<bool>(item), "purchaseGoldPickaxe and purchasedVehicle must be set")) return;
    findings.Require(std::ranges::count(data.fieldItemRandomDrop, item) == 1,
                     "fieldItemRandomDrop must hold \"{}\" exactly once", item->id);
    const auto* listed = data.purchaseItemList.GetElement(item->id);
    findings.Require(listed && listed->value == item, "purchaseItemList must hold \"{}\" under its id", item->id);
}

void CheckGroup(const FloorGroup& group, const ResourcesData& data, const Findings& findings) {
    const Ref<CurrencyDefinition> coin = group.coinCurrency;
    findings.Require(coin && coin->iconBlackOutline && std::ranges::count(data.currencyDefinitions, coin) == 1,
                     "its coin must be in currencyDefinitions and have an outlined icon");
    for (const auto& reward : group.levelUpRewards)
        findings.Require(dynamic_cast<const Reward_Currency*>(reward.Get()) != nullptr,
                         "a level-up reward must be a Reward_Currency");
}

void CheckGifts(const FloorDefinition& floor, const Findings& findings) {
    if (!floor.giftThreshold) return;
    for (const FloorGift& gift : floor.giftThreshold->gifts)
        findings.Require(gift.fieldItem && gift.fieldItem->itemType != FieldItemType::Coin,
                         "a gift must be an item other than coins");
}

}  // namespace

void CampaignRules::Describe(Fields& fields) {
    fields("floorGroups", floorGroups)("resourcesData", resourcesData)("coreSettings", coreSettings);
    fields("campIDs", campIDs)("coalMargin", coalMargin);
}

void CampaignRules::Validate(std::vector<std::string>& problems) {
    if (floorGroups.empty()) return;
    const Findings findings{problems, "settings"};
    if (!findings.Require(resourcesData && coreSettings, "the rules need resourcesData and coreSettings")) return;
    findings.Require(coreSettings->regularySave, "regularySave must be true");
    CheckMoney(*resourcesData, findings);
    CheckGrantedItem(*resourcesData, resourcesData->purchaseGoldPickaxe, findings);
    CheckGrantedItem(*resourcesData, resourcesData->purchasedVehicle, findings);
    CheckQuestsAndMissions(*this, findings);
    for (const Ref<FloorGroup>& group : floorGroups) {
        CheckGroup(*group, *resourcesData, findings.About(group->id));
        for (const Ref<FloorDefinition>& floor : group->floors) {
            CheckGifts(*floor, findings.About(floor->id));
            CheckFloorLayout(*floor, *this, findings.About(floor->id));
        }
    }
}

}  // namespace Velmora
