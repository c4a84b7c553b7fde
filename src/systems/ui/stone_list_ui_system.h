// Feeds the stone list with what the player carries, and introduces each kind of drop when it is first picked up.
#pragma once

#include "systems/framework/pop_up_system.h"
#include "views/menus/stone_list_panels.h"

namespace Velmora {

class AdvertizementUtility;
struct StoneListUIComponent;

class StoneListUISystem final : public APopUpSystem {
public:
    explicit StoneListUISystem(Ref<AdvertizementUtility> advertizementUtility)
        : advertizementUtility(advertizementUtility) {}

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void Setup();
    StoneUIData DataOf(const DropItemAttribute& kind, int count) const;
    void SetupStoneList(const SerializableDictionary<Ref<DropItemAttribute>, int>& stoneList);
    void UpdateStoneListButton(int current, int max);
    void ShowNewStonePanel(Ref<DropItemAttribute> attribute);
    void OnStoneListPanelShown();
    void OnAnyUIShown();
    void OnAnyUIHidden();
    void OnNewStonePanelHidden();

    Ref<AdvertizementUtility> advertizementUtility;
    Ref<StoneListUIComponent> component;
    std::vector<StoneUIData> stoneInfos;
    int playerCapacity = 0;
};

}  // namespace Velmora
