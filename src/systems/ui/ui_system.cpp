/*
 * Builds the sub-managers at construction and turns one hide-all event into a hide event for each
 * menu, so a menu can close the others without knowing them.
 */
#include "systems/ui/ui_system.h"

#include "systems/ui/virtual_pad_ui_manager.h"
#include "views/all_canvases.h"

namespace Velmora {

UISystem::UISystem(Ref<AllCanvases> canvases) : canvases(canvases) {
    SubManagers managers;
    managers.push_back(std::make_unique<VirtualPadUIManager>(canvases->virtualPadUI));
    SetupSubManagers(std::move(managers));
}

void UISystem::SetupEvents() {
    // The override replaces the base version, so it must be called for the base set-up to run.
    AGameSystemAndManagers::SetupEvents();
    gameEvent->onHideAllUIPanels.Add(this, &UISystem::HideAllUIPanels);
}

void UISystem::HideAllUIPanels() {
    gameEvent->onHideSettingPanel();
    gameEvent->onHideStoneListPanel();
    gameEvent->onHideCollectionPanel();
    gameEvent->onHideAddExplosivePanel();
    gameEvent->onHideUpgradePanel();
    gameEvent->onHideFloorMap();
    gameEvent->onHideMissionPanel();
    gameEvent->onHideShopPanel();
    gameEvent->onHideSalePanel();
}

}  // namespace Velmora
