/*
 * Sorts the owned sub-managers by the interfaces they implement, then forwards setup, update and
 * load to them. Setup runs from first to last, update and load from last to first. The two
 * filtered lists are plain pointers to objects that `subManagers` owns.
 */
#include "systems/framework/system_and_managers.h"

namespace Velmora {

void AGameSystemAndManagers::SetupSubManagers(SubManagers managers) {
    subManagers = std::move(managers);
    // Emptied along with the old managers, whose destruction leaves these pointers dangling.
    subUpdateManagers.clear();
    systemUseSaveDatas.clear();
    for (const auto& manager : subManagers) {
        if (auto* ticked = dynamic_cast<IUpdateSystem*>(manager.get())) subUpdateManagers.push_back(ticked);
        if (auto* loaded = dynamic_cast<ISystemUseSaveData*>(manager.get())) systemUseSaveDatas.push_back(loaded);
    }
}

void AGameSystemAndManagers::SetupGameStat() {
    for (const auto& manager : subManagers) manager->gameStat = gameStat;
}

void AGameSystemAndManagers::SetupEvents() {
    for (const auto& manager : subManagers) {
        manager->gameEvent = gameEvent;
        manager->SetupEvent();
    }
}

void AGameSystemAndManagers::SystemSetupBeforeStart() {
    for (const auto& manager : subManagers) manager->OtherSetup();
}

void AGameSystemAndManagers::SubSystemUpdate(float deltaTime) {
    for (size_t index = subUpdateManagers.size(); index-- > 0;) subUpdateManagers[index]->OnUpdate(deltaTime);
}

void AGameSystemAndManagers::SubSystemLoad() {
    for (size_t index = systemUseSaveDatas.size(); index-- > 0;) systemUseSaveDatas[index]->Load();
}

}  // namespace Velmora
