/*
 * Joins the load button, the list and the new stone's card to signals through which other code
 * supplies the rows and the capacity and hears what happened. Showing either panel brings the
 * whole canvas to the front, and the Hide methods here put it back. Since both panels share that
 * one sorting order, hiding the list must leave it alone while the card is up.
 */
#include "views/menus/stone_list_canvas.h"

#include <fmt/core.h>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "model/display/sorting_order.h"

namespace Velmora {

void StoneListCanvas::Describe(Fields& fields) {
    fields("stoneListButton", stoneListButton)("stoneCountText", stoneCountText);
    fields("stoneListPanel", stoneListPanel)("newStonePanel", newStonePanel);
}

void StoneListCanvas::OnCreated() {
    canvas = Self().Get<Canvas>();
    stoneListButton->onClick.Add(this, &StoneListCanvas::ClickStoneListButton);
    stoneListPanel->OnCloseButtonClicked.Add(this, [this] { OnStoneListPaneCloseButtonClicked(); });
    // The list's own close buttons hide it without passing through HideStoneListPanel, so this
    // relay is how listeners learn of it.
    stoneListPanel->OnHidden.Add(this, [this] { OnStoneListPanelHidden(); });
    newStonePanel->OnClickedOkButton.Add(this, &StoneListCanvas::HideNewStonePanel);
    newStonePanel->OnPlaySENewStone.Add(this, [this] { OnPlaySENewStone(); });
    stoneListPanel->Self().SetActive(false);
    newStonePanel->Self().SetActive(false);
}

void StoneListCanvas::ShowButton() { stoneListButton->Self().SetActive(true); }

void StoneListCanvas::HideButton() { stoneListButton->Self().SetActive(false); }

void StoneListCanvas::UpdateStoneListButton(int currentCount, int maxCount) {
    stoneCountText->SetText(fmt::format("{}/{}", currentCount, maxCount));
    // The warning colour starts at the limit itself: 19/20 is white, 20/20 is already red.
    stoneCountText->color =
        currentCount < maxCount ? Color::White() : Color{1, 0.4f, 0.36f, 1};  // pure red drowns on ink
}

void StoneListCanvas::ClickStoneListButton() {
    // The signal goes out before the rows are fetched, so whatever its handlers change is already
    // in the list that opens.
    OnStoneListButtonClicked();
    ShowStoneListPanel();
}

void StoneListCanvas::ShowStoneListPanel() {
    canvas->sortingOrder = SORTING_ORDER_FRONT;
    // The rows are fetched once and the total is summed from that same copy, so the heading agrees
    // with the rows below it. Rows of 3 and 4 with a capacity of 20 give "7/20".
    const std::vector<StoneUIData> rows = GetStoneList();
    stoneListPanel->ShowUI(rows, GetCurrentCount(rows), GetMaxCount());
    OnStoneListPanelShown();
}

void StoneListCanvas::HideStoneListPanel() {
    stoneListPanel->HideUI();
    // The new stone's card is not closed with the menus, so it stays in front and goes on holding the player.
    if (newStonePanel->IsShowing()) return;
    canvas->sortingOrder = SORTING_ORDER_DEFAULT;
    OnStoneListPanelHidden();
}

void StoneListCanvas::ShowNewStonePanel(const StoneUIData& stone) {
    canvas->sortingOrder = SORTING_ORDER_FRONT;
    newStonePanel->ShowUI(stone);
    OnNewStonePanelShown();
}

void StoneListCanvas::HideNewStonePanel() {
    newStonePanel->HideUI();
    canvas->sortingOrder = SORTING_ORDER_DEFAULT;
    OnNewStonePanelHidden();
}

// Adds up pieces, not kinds; an empty list gives 0.
int StoneListCanvas::GetCurrentCount(const std::vector<StoneUIData>& rows) {
    int count = 0;
    for (const StoneUIData& row : rows) count += row.count;
    return count;
}

}  // namespace Velmora
