/*
 * Each Set writes one kind of detail into its panel, over whatever the previous offer left there.
 */
#include "views/menus/field_item_details.h"

#include "base/utility/view_base_calculator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

void FieldItemCanvas_DescPanel::Set(const FieldItemUIData_Desc& data) {
    descText->SetText(data.desc);
    bigDescText->SetText(data.bigDesc);
}

void FieldItemCanvas_CountPanel::Set(const FieldItemUIData_Count& data) {
    iconImage->sprite = data.countIcon;
    // The plus sign is fixed, so the count is expected to be a gain, never negative.
    countText->SetText("+" + ViewBaseCalculator::TranslateShortAmount(data.count));
}

void FieldItemCanvas_BeforeAfterPanel::Set(const FieldItemUIData_BeforeAfter& data) {
    beforeText->SetText(data.before);
    afterText->SetText(data.after);
}

}  // namespace Velmora
