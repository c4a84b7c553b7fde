/*
 * Wires the three panels together and passes their choices and sounds on as signals of its own. A
 * pressed island leads through OpenIsland to the floors, whose level-up button then opens the
 * level-up panel. The handlers share out OnClosed between them, so that closing the floors raises
 * it only when no islands lie beneath.
 */
#include "views/menus/floor_map_canvas.h"

#include <algorithm>

#include "engine/widgets/canvas.h"
#include "model/display/sorting_order.h"
#include "views/menus/floor_island_panel.h"
#include "views/menus/floor_level_up_panel.h"
#include "views/menus/floor_map_panel.h"

namespace Velmora {

void FloorMapCanvas::Describe(Fields& fields) {
    fields("floorIslandPanel", floorIslandPanel)("floorMapPanel", floorMapPanel)("levelUpPanel", levelUpPanel);
}

void FloorMapCanvas::OnCreated() {
    const auto click = [this] { OnPlaySE_Click(); };

    floorIslandPanel->OnPlaySE_Click.Add(this, click);
    floorIslandPanel->OnIslandButtonClicked.Add(this, &FloorMapCanvas::OpenIsland);
    floorIslandPanel->OnCloseButtonClicked.Add(this, [this] {
        // HideUI raises no OnCloseButtonClicked, so OnClosed comes only once here.
        floorMapPanel->HideUI();
        OnClosed();
    });

    floorMapPanel->OnPlaySE_Click.Add(this, click);
    floorMapPanel->OnCloseButtonClicked.Add(this, [this] {
        if (!floorIslandPanel->IsShowing()) OnClosed();
    });
    floorMapPanel->OnGoButtonClicked.Add(this, [this](Ref<FloorDefinition> floor) {
        // The floor panel has raised OnCloseButtonClicked before this. With islands showing that
        // gave no OnClosed, so it comes here; without them it already has, and HideUI returns
        // false.
        if (floorIslandPanel->HideUI()) OnClosed();
        OnGoButtonClicked(floor);
    });

    levelUpPanel->OnPlaySE_Click.Add(this, click);
    levelUpPanel->OnPlaySE_LevelUp.Add(this, [this] { OnPlaySE_LevelUp(); });
    levelUpPanel->OnLetsGoButtonClicked.Add(this, [this](Ref<FloorGroup> group) { OnLevelUpButtonClicked(group); });
}

void FloorMapCanvas::ShowFloorIslandPanel(const std::vector<FloorIslandUIData>& datas,
                                          std::vector<FloorLevelUpUIData> levelUps) {
    levelUpUIDatas = std::move(levelUps);
    floorIslandPanel->ShowUI(datas);
}

void FloorMapCanvas::OpenIsland(const FloorIslandUIData& data) {
    const auto levelUp = std::ranges::find(levelUpUIDatas, data.floorGroup, &FloorLevelUpUIData::floorGroup);
    // A group without level-up data does not open.
    if (levelUp != levelUpUIDatas.end()) ShowFloorMapPanel(data, *levelUp);
}

void FloorMapCanvas::ShowFloorMapPanel(const FloorIslandUIData& data, const FloorLevelUpUIData& levelUp) {
    // The handler holds its own copy of levelUp, which may refer into levelUpUIDatas, a list that
    // the next ShowFloorIslandPanel replaces.
    if (floorMapPanel->ShowUI(data))
        floorMapPanel->OnLevelUpButtonClicked.Set(this, [this, levelUp] { levelUpPanel->ShowUI(levelUp); });
}

void FloorMapCanvas::HideAllPanels() {
    if (levelUpPanel->IsLevelingUp()) return;
    Self().Get<Canvas>()->sortingOrder = SORTING_ORDER_DEFAULT;
    levelUpPanel->HideUI();
    // Hidden ahead of the condition, where || could skip one of the two panels.
    const bool hadIslands = floorIslandPanel->HideUI();
    // A map that was not open must not hand back play that a ride or a camera move has taken.
    if (floorMapPanel->HideUI() || hadIslands) OnClosed();
}

}  // namespace Velmora
