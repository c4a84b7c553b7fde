/*
 * Formats currency amounts and describes the fields that each kind of item model adds to the
 * common ones.
 */
#include "model/out_game/item_models.h"

#include "base/utility/view_base_calculator.h"

namespace Velmora {

std::string CurrencyModel::GetCountText(int amount) const {
    // Only the text is shortened; the amount itself is untouched.
    return shorterView ? ViewBaseCalculator::TranslateShortAmount(amount) : std::to_string(amount);
}

void CurrencyModel::Describe(Fields& fields) {
    AItemModel::Describe(fields);
    fields("definition", definition)("shorterView", shorterView);
}

void InventoryItemModel::Describe(Fields& fields) {
    // The shared id, name and sprite come first, then the limit.
    AItemModel::Describe(fields);
    fields("maxCount", maxCount);
}

void ExplosiveModel::Describe(Fields& fields) {
    AItemModel::Describe(fields);
    fields("attribute", attribute);
}

}  // namespace Velmora
