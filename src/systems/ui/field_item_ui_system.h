// Opens the offer of a field item or a gift, and turns the pop-up's buttons into uses of that item.
#pragma once

#include "systems/framework/pop_up_system.h"

namespace Velmora {

class AdvertizementUtility;
struct FieldItemUIComponet;
struct FieldItemUIData;

class FieldItemUISystem final : public APopUpSystem {
public:
    explicit FieldItemUISystem(Ref<AdvertizementUtility> advertizementUtility)
        : advertizementUtility(advertizementUtility) {}

    void SetupEvents() override;

private:
    void ShowUI(Ref<FieldItemComponent> item, const FieldItemUIShowParameter& parameter, int placement);
    FieldItemUIData ConvertToUIData(const AFieldItem& fieldItem, const FieldItemUIShowParameter& parameter) const;
    void PayAndUseItem(Ref<FieldItemComponent> item);
    void AdsAndUseItem(Ref<FieldItemComponent> item, int placement, bool isDouble, std::function<void()> onRewarded);

    Ref<AdvertizementUtility> advertizementUtility;
    Ref<FieldItemUIComponet> component;
};

}  // namespace Velmora
