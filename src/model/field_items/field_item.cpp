/*
 * Holds what the kinds of field item share: their common fields, the check of the id and the label
 * for a gain. A derived class that overrides `Describe` or `Validate` calls the base version first
 * and then adds its own part.
 */
#include "model/field_items/field_item.h"

#include "base/fields.h"
#include "model/display/pop_up_parameter.h"
#include "model/game_event.h"

namespace Velmora {

void AFieldItem::Describe(Fields& fields) {
    fields("id", id)("displayName", displayName)("displayModel", displayModel)("icon", icon);
    fields("tokenCurrency", tokenCurrency)("tokenCost", tokenCost)("itemType", itemType);
}

void AFieldItem::Validate(std::vector<std::string>& problems) {
    if (id.empty()) problems.push_back("A field item needs an id.");
}

void AFieldItem::ShowGain(GameEvent& gameEvent, const std::string& gain) const {
    // Asks `Icon()` rather than the field, so that a kind which chooses its own icon shows that
    // one. The delay keeps its default of -1, which shows the label at once.
    gameEvent.onShowPopUpUI({.icon = Icon(), .text = "+" + gain, .scale = PopUpParameter::itemScale});
}

void AFieldItem_Temporary::Describe(Fields& fields) {
    AFieldItem::Describe(fields);
    fields("effectTime", effectTime);
}

}  // namespace Velmora
