/*
 * Lists a currency's fields under the names that content uses.
 */
#include "model/economy/currency_definition.h"

#include "base/fields.h"

namespace Velmora {

void CurrencyDefinition::Describe(Fields& fields) {
    // `template` is a C++ keyword, so the member needs another name than its field.
    fields("id", id)("icon", icon)("iconBlackOutline", iconBlackOutline)("template", objectTemplate);
}

}  // namespace Velmora
