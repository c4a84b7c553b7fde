// Draws a joystick under the finger. It is only a picture: steering does not read it.
#pragma once

#include "systems/framework/system_and_managers.h"

namespace Velmora {

struct VirtualPadUI;

class VirtualPadUIManager final : public ASystemSubManager {
public:
    explicit VirtualPadUIManager(Ref<VirtualPadUI> virtualPadUI) : virtualPadUI(virtualPadUI) {}

    void SetupEvent() override;

private:
    void ShowVirtualPad(Vec3 point);
    void MoveVirtualPad(Vec3 point);
    void HideVirtualPad(Vec3 point);

    Ref<VirtualPadUI> virtualPadUI;
};

}  // namespace Velmora
