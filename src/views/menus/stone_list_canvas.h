// What the player carries, on screen: the button that counts the load against the capacity, and its two panels.
#pragma once

#include "views/game_canvas.h"
#include "views/menus/stone_list_panels.h"

namespace Velmora {

class StoneListCanvas final : public AGameCanvas {
public:
    using StoneUIData = Velmora::StoneUIData;

    Ref<Button> stoneListButton;
    Ref<Text> stoneCountText;
    Ref<StoneListPanel> stoneListPanel;
    Ref<NewStonePanel> newStonePanel;

    Signal<std::vector<StoneUIData>()> GetStoneList;
    Signal<int()> GetMaxCount;
    Signal<void()> OnStoneListButtonClicked, OnStoneListPanelShown, OnStoneListPanelHidden;
    Signal<void()> OnStoneListPaneCloseButtonClicked;
    Signal<void()> OnNewStonePanelShown, OnNewStonePanelHidden, OnPlaySENewStone;

    void ShowButton();
    void HideButton();
    void UpdateStoneListButton(int currentCount, int maxCount);
    void ShowStoneListPanel();
    /// Reports the list hidden even when it was not open.
    void HideStoneListPanel();
    void ShowNewStonePanel(const StoneUIData& stone);
    void HideNewStonePanel();
    static int GetCurrentCount(const std::vector<StoneUIData>& rows);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ClickStoneListButton();

    Ref<Canvas> canvas;
};

}  // namespace Velmora
