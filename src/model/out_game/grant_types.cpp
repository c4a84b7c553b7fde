/*
 * Copies grants with new amounts and finds the icon, text and extra data to show for them. `Copy`
 * clones the concrete grant and then writes through the virtual `InjectDatasFromSheet`, so a kind
 * can decide what it accepts: an item grant takes the amount and ignores the text. The icon comes
 * from the shared definitions for time without ads, and from the model for field items and
 * out-game items.
 */
#include "model/out_game/grant_types.h"

#include "model/field_items/field_item.h"
#include "model/out_game/item_models.h"

namespace Velmora {

std::vector<const std::type_info*> GrantIconDefinitions::GetImplementedGroupTypes() const {
    std::vector<const std::type_info*> kinds;
    // Empty holders are skipped, so the result can be shorter than `defs`. `typeid` on the object
    // gives its concrete class, and the pointers stay valid until the program ends.
    for (const auto& held : defs)
        if (const AGrantIconDefGroup* group = held.Get()) kinds.push_back(&typeid(*group));
    return kinds;
}

void AGrantType::InjectDatasFromSheet(int newAmount, std::string newAdditionalData) {
    amount = newAmount;
    additionalData = std::move(newAdditionalData);
}

std::unique_ptr<AGrantType> AGrantType::Copy(int newAmount, std::optional<std::string> newAdditionalData) const {
    auto copy = Clone();
    // `keepAmount` is a marker of its own, so 0 can be passed as a real amount. From an amount of
    // 3600, `Copy(60)` gives 60 and `Copy()` gives 3600. An empty text that is passed counts as
    // given; only an absent one keeps the old text.
    copy->InjectDatasFromSheet(newAmount == keepAmount ? amount : newAmount,
                               newAdditionalData.value_or(additionalData));
    return copy;
}

Ref<Sprite> GrantType_NoAds::GetIcon(const GrantIconDefinitions& grantIconDefinitions) {
    // Without a group for this kind, the icon remembered earlier stays and is returned.
    if (const auto* group = grantIconDefinitions.GetIconDefGroup<GrantIconDefGroup_NoAds>()) icon = group->noAdsIcon;
    return icon;
}

void GrantType_NoAds::Describe(Fields& fields) {
    AGrantType::Describe(fields);
    fields("icon", icon);
}

Ref<Sprite> GrantType_FieldItem::GetIcon(const GrantIconDefinitions&) { return model ? model->Icon() : nullptr; }

void GrantType_FieldItem::Describe(Fields& fields) {
    AGrantType::Describe(fields);
    fields("model", model);
}

Ref<Sprite> GrantType_Item::GetIcon(const GrantIconDefinitions&) { return model ? model->sprite : nullptr; }

std::string GrantType_Item::GetAdditionalData() const { return model ? model->id : ""; }

std::string GrantType_Item::AmountStr() const {
    // `AItemModel` is not itself countable, so the interface is looked for at run time. A missing
    // model, or one without the interface, falls back to the plain number.
    const auto* countable = dynamic_cast<const IItemCountable*>(model.Get());
    return countable ? countable->GetCountText(amount) : GetAmount();
}

}  // namespace Velmora
