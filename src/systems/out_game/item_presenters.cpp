/*
 * Carries out changes to the saved item record and passes the results to the views.
 * `OutGameUtility` creates the presenters, initializes them and then drives those that want
 * updates. A presenter works without views as well, and that is how `ItemPresenter` sets up both
 * of its own.
 */
#include "systems/out_game/item_presenters.h"

#include "model/game_event.h"
#include "model/out_game/item_models.h"
#include "save/save_data.h"
#include "views/out_game/item_views.h"

namespace Velmora {

CurrencyPresenter::CurrencyPresenter(Ref<SaveData> saveData, std::vector<Ref<CurrencyView>> views)
    : saveData(saveData), views(std::move(views)) {
    // `this->` is needed: the bare name is the constructor's parameter, which has just been moved
    // from and would leave nothing to set up.
    for (const auto& view : this->views)
        view->Setup(saveData->GetSaveData<ItemSaveData>()->GetCurrencyCount(view->showCurrencyModel));
}

void CurrencyPresenter::Add(GameEvent& gameEvent, Ref<CurrencyModel> targetModel, int addCount) {
    gameEvent.onIncreaseCurrency(targetModel->definition, addCount);
}

void CurrencyPresenter::Consume(Ref<CurrencyModel> targetModel, int consumeCount) {
    const auto record = saveData->GetSaveData<ItemSaveData>();
    // A refused payment ends silently, with the views untouched. After a successful one, only the
    // views that show this currency are told the new count.
    if (!record->TryConsumeCurrency(targetModel, consumeCount)) return;
    for (const auto& view : views)
        if (view && view->showCurrencyModel == targetModel)
            view->OnChangedCurrencyAmount(record->GetCurrencyCount(targetModel));
}

void CurrencyPresenter::OnUpdate(float deltaTime) {
    for (const auto& view : views)
        if (view) view->UpdateUI(deltaTime);
}

InventoryPresenter::InventoryPresenter(Ref<SaveData> saveData, Ref<InventoryView> inventoryView)
    : saveData(saveData), inventoryView(inventoryView) {
    RefreshView();
    if (inventoryView) inventoryView->inventoryItemViewBase->Self().SetActive(false);
}

InventoryFlowResultCode InventoryPresenter::Add(Ref<InventoryItemModel> itemModel, int amount) {
    const auto result = saveData->GetSaveData<ItemSaveData>()->FlowInventoryItem(itemModel, amount);
    // A refused change leaves the record's display as it is; the caller learns the reason from the
    // result code. `Consume` follows the same pattern.
    if (result == InventoryFlowResultCode::Success) RefreshView();
    return result;
}

InventoryConsumeResultCode InventoryPresenter::Consume(Ref<InventoryItemModel> itemModel, int amount) {
    const auto result = saveData->GetSaveData<ItemSaveData>()->TryConsumeInventoryItem(itemModel, amount);
    if (result == InventoryConsumeResultCode::Success) RefreshView();
    return result;
}

void InventoryPresenter::RefreshView() {
    if (inventoryView) inventoryView->UpdateView(*saveData->GetSaveData<ItemSaveData>());
}

// Fills both optionals. `ItemPresenter::OnUpdate` reads the currency one unchecked, so this has to
// run before the first update.
void ItemPresenter::Initialize(CoreSettingsInstance& coreSettingsInstance) {
    currencyPresenter.emplace(coreSettingsInstance.saveData);
    inventoryPresenter.emplace(coreSettingsInstance.saveData);
}

Task<> OutGameUtility::SetupAsync(Ref<CoreSettingsInstance> settingsInstance) {
    outGamePresenters = {std::make_shared<ItemPresenter>()};
    // These are plain pointers into the presenters owned by the list above. Replacing that list
    // may destroy the old ones, so the pointers have to go with it.
    updatablePresenters.clear();
    for (const auto& presenter : outGamePresenters) {
        presenter->Initialize(*settingsInstance);
        // The presenter interface does not know about updates, so the cast asks the object itself.
        // Those without updates are left out.
        if (auto* updatable = dynamic_cast<IUpdatable*>(presenter.get())) updatablePresenters.push_back(updatable);
    }
    isInitialized = true;
    co_return;
}

void OutGameUtility::OnUpdate(float deltaTime) {
    for (IUpdatable* presenter : updatablePresenters) presenter->OnUpdate(deltaTime);
}

}  // namespace Velmora
