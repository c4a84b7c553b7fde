// Drives the collection book: lists what the holder has, levels items up, and announces finds with the offer of a
// second copy for an ad. Play is blocked while the list or an announcement is open.
#pragma once

#include <memory>
#include <vector>

#include "systems/framework/pop_up_system.h"
#include "views/menus/collection_ui_data.h"

namespace Velmora {

class AdvertizementUtility;
struct CollectionSaveData;
struct CollectionUIComponent;

class CollectionUISystem final : public APopUpSystem {
public:
    CollectionUISystem(std::shared_ptr<CollectionSaveData> saveData, Ref<AdvertizementUtility> advertizementUtility)
        : saveData(std::move(saveData)), advertizementUtility(advertizementUtility) {}

    void SetupEvents() override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void Setup();

    CollectionUIData DataOf(Ref<CollectionItem> item) const;
    std::vector<CollectionUIData> GetCurrentCollectionUIDataList() const;
    CollectionUIData GetCurrentCollectionUIData(const CollectionUIData& uiData) const;
    /// Null when the player holds no such item.
    Ref<CollectionItem> HeldItem(const std::string& id) const;

    void OnClickedUpgradeButton(const CollectionUIData& uiData);
    void UpdateCollectionButtonUpgradeArrow(bool hasUpgradableItem);
    void OnCollectionPanelShown();
    void OnCollectionPanelHidden();
    void OnAnyUIHidden();

    void ShowNewCollectionItemPanel(Ref<CollectionItem> item);
    void ShowAdsThenGiveItem(Ref<CollectionItem> item);
    void OnNewCollectionPanelHidden();

    std::shared_ptr<CollectionSaveData> saveData;
    Ref<AdvertizementUtility> advertizementUtility;
    Ref<CollectionUIComponent> component;
    /// Found for the first time since the book was last closed.
    std::vector<Ref<CollectionItem>> newCollectionItems;
};

}  // namespace Velmora
