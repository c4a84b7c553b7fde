/*
 * Answers which template belongs to a cell id, from two sources: the special ids spread over the
 * player, minecart and bridge settings, and the plain templateIDs list. SpecialIDs gathers the
 * first source into entries of the same shape as the second, so that the dictionary and the
 * validation can go through both in one loop.
 */
#include "model/grid/floor_grid_settings.h"

#include <set>

#include "base/fields.h"
#include "base/log.h"

namespace Velmora {

void FloorGridSettings::TemplateID::Describe(Fields& fields) { fields("id", id)("template", objectTemplate); }

void FloorGridSettings::MinecartRootSettings::Describe(Fields& fields) {
    fields("minecartTemplate", minecartTemplate)("railwayRootTemplate", railwayRootTemplate);
    fields("startID", startID)("startTemplate", startTemplate)("railID", railID)("railTemplate", railTemplate);
    fields("goalID", goalID)("goalTemplate", goalTemplate);
}

bool FloorGridSettings::BrokenBridgesSettings::IsBridge(const std::string& id) const {
    return id == northID || id == eastID || id == southID || id == westID;
}

void FloorGridSettings::BrokenBridgesSettings::Describe(Fields& fields) {
    fields("northID", northID)("northTemplate", northTemplate)("eastID", eastID)("eastTemplate", eastTemplate);
    fields("southID", southID)("southTemplate", southTemplate)("westID", westID)("westTemplate", westTemplate);
}

// The result is cleared first, so it is null whenever the answer is false. An ignored id gives
// false without a warning. An entry that has no template still gives true, with a null result.
bool FloorGridSettings::TryGetTemplate(const std::string& id, Ref<SceneObject>& found) const {
    found = nullptr;
    if (std::ranges::count(ignoreIDs, id)) return false;
    const auto entry = std::ranges::find(templateIDs, id, &TemplateID::id);
    if (entry == templateIDs.end()) {
        Log::Warning("{}がFloorGridSettingsに存在しない", id);
        return false;
    }
    found = entry->objectTemplate;
    return true;
}

std::map<std::string, FloorGridSettings::TemplateID> FloorGridSettings::GetTemplateIDDictionary() const {
    std::map<std::string, TemplateID> byId;
    // The order decides who wins: emplace keeps the entry that is already there, so the special
    // ids have to come first.
    for (const auto& entries : {SpecialIDs(), templateIDs})
        for (const TemplateID& entry : entries) byId.emplace(entry.id, entry);
    return byId;
}

void FloorGridSettings::Describe(Fields& fields) {
    fields("playerID", playerID)("minecartSettings", minecartSettings)("bridgeSettings", bridgeSettings);
    fields("ignoreIDs", ignoreIDs)("templateIDs", templateIDs);
}

void FloorGridSettings::Validate(std::vector<std::string>& problems) {
    for (const TemplateID& entry : templateIDs)
        if (!entry.objectTemplate) problems.push_back(fmt::format("The cell id \"{}\" has no template.", entry.id));
    for (const auto& entries : {SpecialIDs(), templateIDs}) {
        // A new set for each list, so an id that stands in both is no problem here;
        // GetTemplateIDDictionary settles that case. An id that stands three times in one list is
        // reported twice.
        std::set<std::string> seen;
        for (const TemplateID& entry : entries)
            if (!seen.insert(entry.id).second)
                problems.push_back(fmt::format("The cell id \"{}\" is used twice.", entry.id));
    }
}

std::vector<FloorGridSettings::TemplateID> FloorGridSettings::SpecialIDs() const {
    std::vector<TemplateID> special{playerID,
                                    {minecartSettings.startID, minecartSettings.startTemplate},
                                    {minecartSettings.railID, minecartSettings.railTemplate},
                                    {minecartSettings.goalID, minecartSettings.goalTemplate},
                                    {bridgeSettings.northID, bridgeSettings.northTemplate},
                                    {bridgeSettings.eastID, bridgeSettings.eastTemplate},
                                    {bridgeSettings.southID, bridgeSettings.southTemplate},
                                    {bridgeSettings.westID, bridgeSettings.westTemplate}};
    // Ids left unset would otherwise share the empty key, and Validate would report them as used
    // twice.
    std::erase_if(special, [](const TemplateID& entry) { return entry.id.empty(); });
    return special;
}

}  // namespace Velmora
