/*
 * Adds a line to the content's problems for each broken rule that it finds. Validate stops early
 * when there are no groups or a basic reference is missing; otherwise it goes through settings,
 * scene, templates, money, granted items, quests and missions, and ends with a walk over the
 * groups and their floors. The helpers return nothing: they write through a Findings, whose About
 * keeps the same problem list but changes the subject to the asset concerned. CheckTemplates
 * gathers the objects that floors spawn and passes them on to CheckPlayer, CheckMiner and
 * CheckStone.
 */
#include "app/rules/campaign_rules.h"

#include <algorithm>
#include <unordered_set>

#include "app/rules/rule_checks.h"
#include "app/rules/templates.h"
#include "core/core_settings.h"
#include "model/components/natural_resource_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_gift_threshold.h"
#include "model/definitions/floor_group.h"
#include "model/economy/currency_definition.h"
#include "model/economy/upgrade_type.h"
#include "model/field_items/timed_items.h"
#include "model/game_constants.h"
#include "model/grid/floor_grid.h"
#include "model/grid/floor_grid_settings.h"
#include "model/missions/rewards.h"
#include "model/resources_data.h"
#include "views/world/repair_canvas.h"

namespace Velmora {
namespace {

// Null entries in the list are passed over, and each missing id gives a finding of its own.
// Duplicates go unreported, since one match is enough.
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
        if (type && type->id == FixedIds::playerCapacity)
            findings.About(type->id).Require(type->multiplyValueWhenDisplay == 1, "multiplyValueWhenDisplay must be 1");
        // An incomplete upgrade reports itself.
        if (!type || !type->calculation || type->countPerFloor < 1) continue;
        // Built only for complete upgrades. With both numbers at 0 the next upgrade is the first
        // level, and its price must come out above 0.
        const UpgradeStatus first(type, 0, 0);
        findings.About(type->id).Require(first.nextUpgradeCoinPrice > 0,
                                         "the first level costs {}: raise initCoinPrice", first.nextUpgradeCoinPrice);
    }
}

// The item is compared as a reference: fieldItemRandomDrop must hold this very asset once, so 0
// and 2 both fail, and what purchaseItemList finds under the item's id must be the same asset, not
// another that shares the id. A null item ends the check, because its id is read afterwards.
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
    // The cast gives null for an empty reward as well as for one of another kind, so both are
    // reported.
    for (const auto& reward : group.levelUpRewards)
        findings.Require(dynamic_cast<const Reward_Currency*>(reward.Get()) != nullptr,
                         "a level-up reward must be a Reward_Currency");
}

void CheckGifts(const FloorDefinition& floor, const Findings& findings) {
    // Gifts are optional, so a floor without thresholds passes.
    if (!floor.giftThreshold) return;
    for (const FloorGift& gift : floor.giftThreshold->gifts)
        findings.Require(gift.fieldItem && gift.fieldItem->itemType != FieldItemType::Coin,
                         "a gift must be an item other than coins");
}

void CheckRepairPrompts(Ref<SceneObject> object, const Findings& findings) {
    for (const Ref<RepairCanvas>& prompt : object->GetAllInChildren<RepairCanvas>(true))
        findings.Require(prompt->Self().IsActiveSelf(), "its repair prompt must start active");
}

/// The miner, and whatever the floors spawn. A template that many cells share is reported once.
void CheckTemplates(const CampaignRules& rules, const Findings& findings) {
    const Ref<EntityComponent> miner = rules.resourcesData->minionTemplate;
    if (findings.Require(static_cast<bool>(miner), "minionTemplate must be set"))
        CheckMiner(&miner->Self(), *rules.resourcesData, findings.About(miner->Self().name));

    std::unordered_set<const FloorGridSettings*> settingsSeen;
    std::unordered_set<Ref<SceneObject>> seen;
    const auto check = [&](Ref<SceneObject> object, bool isPlayer) {
        // The insertion tells whether the object is new: a stone template in 40 cells is examined
        // at the first and skipped at the other 39. The null test comes first because a cell may
        // have no template.
        if (!object || !seen.insert(object).second) return;
        const Findings about = findings.About(object->name);
        if (isPlayer) CheckPlayer(object, *rules.resourcesData, about);
        if (RecordOn<NaturalResourceComponent>(object)) CheckStone(object, about);
        CheckRepairPrompts(object, about);
        CheckPanels(object, about);
    };
    for (const Ref<FloorGroup>& group : rules.floorGroups) {
        for (const Ref<FloorDefinition>& floor : group->floors) {
            const Ref<FloorGrid> grid = floor->floorGrid;
            // Without settings there is neither a player id to compare the cells with nor a cart
            // to look at, so the floor is left out here.
            if (!grid || !grid->settings) continue;
            // Floors can share one settings asset, and the set keeps its transport rules from
            // being reported again for each of them.
            if (settingsSeen.insert(grid->settings.Get()).second)
                CheckTransport(*grid->settings, findings.About(grid->settings->assetName));
            for (const auto* layer : {&grid->mainGrid, &grid->surfaceGrid})
                for (const FloorGrid::Cell& cell : *layer)
                    check(cell.objectTemplate, cell.id == grid->settings->playerID.id);
            if (const auto cart = grid->settings->minecartSettings.minecartTemplate) check(&cart->Self(), false);
        }
    }
}

}  // namespace

void CampaignRules::Describe(Fields& fields) {
    fields("floorGroups", floorGroups)("resourcesData", resourcesData)("coreSettings", coreSettings);
    fields("gameScene", gameScene)("campIDs", campIDs)("coalMargin", coalMargin);
}

void CampaignRules::Validate(std::vector<std::string>& problems) {
    if (floorGroups.empty()) return;
    const Findings findings{problems, "settings"};
    // The checks below dereference these references, so a missing one has to end the validation
    // here.
    if (!findings.Require(resourcesData && coreSettings && gameScene,
                          "the rules need resourcesData, coreSettings and gameScene"))
        return;
    CheckSettings(*this, findings);
    CheckScene(gameScene, *resourcesData, findings.About(gameScene->name));
    CheckTemplates(*this, findings);
    CheckMoney(*resourcesData, findings);
    CheckGrantedItem(*resourcesData, resourcesData->purchaseGoldPickaxe, findings);
    CheckGrantedItem(*resourcesData, resourcesData->purchasedVehicle, findings);
    CheckQuestsAndMissions(*this, findings);
    for (const Ref<FloorGroup>& group : floorGroups) {
        CheckGroup(*group, *resourcesData, findings.About(group->id));
        // CheckFloorLayout takes the group and a position in it, not the floor alone, hence the
        // loop by index.
        for (int index = 0; index < std::ssize(group->floors); ++index) {
            const FloorDefinition& floor = *group->floors[index];
            CheckGifts(floor, findings.About(floor.id));
            CheckFloorLayout(*group, index, *this, findings.About(floor.id));
        }
    }
}

}  // namespace Velmora
