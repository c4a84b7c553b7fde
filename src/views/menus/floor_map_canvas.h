// The way between the map's three panels: the islands, one group's floors over them, and the level-up over that.
#pragma once

#include "base/signal.h"
#include "views/game_canvas.h"
#include "views/menus/floor_map_ui_data.h"

namespace Velmora {

class FloorIslandPanel;
class FloorLevelUpPanel;
class FloorMapPanel;

class FloorMapCanvas final : public AGameCanvas {
public:
    Signal<void(Ref<FloorDefinition>)> OnGoButtonClicked;
    Signal<void(Ref<FloorGroup>)> OnLevelUpButtonClicked;
    /// The last panel has closed. Closing floors that lie over the islands only returns to those.
    Signal<void()> OnClosed;
    Signal<void()> OnPlaySE_Click, OnPlaySE_LevelUp;

    void ShowFloorIslandPanel(const std::vector<FloorIslandUIData>& datas, std::vector<FloorLevelUpUIData> levelUps);
    void ShowFloorMapPanel(const FloorIslandUIData& data, const FloorLevelUpUIData& levelUp);
    /// Leaves a level-up that is under way in place.
    void HideAllPanels();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OpenIsland(const FloorIslandUIData& data);

    Ref<FloorIslandPanel> floorIslandPanel;
    Ref<FloorMapPanel> floorMapPanel;
    Ref<FloorLevelUpPanel> levelUpPanel;

    std::vector<FloorLevelUpUIData> levelUpUIDatas;
};

}  // namespace Velmora
