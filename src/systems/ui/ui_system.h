// The root of the interface: it owns the sub-managers of the screen's canvases and closes every menu on request.
#pragma once

#include "systems/framework/system_and_managers.h"

namespace Velmora {

class AllCanvases;

class UISystem final : public AGameSystemAndManagers, public IUpdateSystem, public ISystemUseSaveData {
public:
    explicit UISystem(Ref<AllCanvases> canvases);

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override { SubSystemUpdate(deltaTime); }
    void Load() override { SubSystemLoad(); }
    void Save() override {}

private:
    void HideAllUIPanels();

    Ref<AllCanvases> canvases;
};

}  // namespace Velmora
