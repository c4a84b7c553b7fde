/*
 * Shows item amounts in two ways. A CurrencyView takes its first number from Setup and later
 * targets from OnChangedCurrencyAmount, then moves the shown number there over repeated UpdateUI
 * calls, which come from outside. An InventoryView matches its cells to the save data within a
 * single UpdateView call.
 */
#include "views/out_game/item_views.h"

#include "base/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "model/out_game/item_models.h"
#include "model/save/item_save_data.h"

namespace Velmora {

void CurrencyView::OnCreated() {
    if (!showCurrencyModel) Log::Error("[CurrencyView] CurrencyModel is not set");
}

// All three amounts start equal, so the first number appears at once instead of counting up from
// zero.
void CurrencyView::Setup(int initAmount) {
    currentViewedAmount = prevAmount = currentAmount = initAmount;
    icon->sprite = showCurrencyModel->sprite;
    SetText(initAmount);
}

void CurrencyView::OnChangedCurrencyAmount(int newAmount) {
    isUpdating = true;
    currentAmount = newAmount;
    // A count that is sent back to where it began still has the way from the shown number to go.
    const double target = newAmount;
    // Settled at 100, heading for 200 and showing 160, a return to 100 gives max(0, 60) = 60.
    // Measured from prevAmount alone, the span and every step would be 0.
    span = std::max(std::abs(target - prevAmount), std::abs(target - currentViewedAmount));
}

void CurrencyView::UpdateUI(float deltaTime) {
    if (!isUpdating) return;
    const double step = span * updateDuration * deltaTime;
    const double distance = currentAmount - currentViewedAmount;
    // Once the rest is no longer than a step, the number snaps to its exact target, so it can't
    // overshoot and swing back.
    isUpdating = std::abs(distance) > step;
    if (isUpdating)
        currentViewedAmount += std::copysign(step, distance);
    else
        currentViewedAmount = prevAmount = currentAmount;
    SetText(TruncateToInt(currentViewedAmount));
}

void CurrencyView::SetText(int amount) { amountText->text = showCurrencyModel->GetCountText(amount); }

void CurrencyView::Describe(Fields& fields) {
    AItemView::Describe(fields);
    fields("showCurrencyModel", showCurrencyModel)("updateDuration", updateDuration);
}

void InventoryItemView::UpdateView(const InventoryItemModel& model, int amount) {
    icon->sprite = model.sprite;
    amountText->text = std::to_string(amount);
    amountText->color = amount < model.maxCount ? Color::White() : maxCountColor;
}

void InventoryItemView::Describe(Fields& fields) {
    AItemView::Describe(fields);
    fields("maxCountColor", maxCountColor);
}

void InventoryView::UpdateView(ItemSaveData& itemSaveData) {
    // The predicate also does the work: it refreshes a cell that is still held, and destroys the
    // view of one that has run out just before its entry is erased.
    std::erase_if(inventoryViewInstances, [&](const Cell& cell) {
        const int count = itemSaveData.GetInventoryItemCount(cell.model);
        if (count > 0)
            cell.view->UpdateView(*cell.model, count);
        else
            Destroy(cell.view->GetSceneObject());
        return count <= 0;
    });
    // Cells that survived the pass above are already up to date, so only items without a cell get
    // a new view.
    itemSaveData.inventoryItems.ForEach([this](const auto& held) {
        if (std::ranges::any_of(inventoryViewInstances, [&](const Cell& cell) { return cell.model == held.key; }))
            return;
        const auto view = Instantiate(inventoryItemViewBase, gridLayoutGroup->GetSceneObject());
        view->Self().SetActive(true);
        view->UpdateView(*held.key, held.value);
        inventoryViewInstances.push_back({held.key, view});
    });
}

void InventoryView::Describe(Fields& fields) {
    fields("gridLayoutGroup", gridLayoutGroup)("inventoryItemViewBase", inventoryItemViewBase);
}

}  // namespace Velmora
