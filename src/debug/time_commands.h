// The two debug commands that set the time scale. Neither knows of the other.
#pragma once

#include "debug/debug_command.h"
#include "engine/time.h"

namespace Velmora {

struct Debug_TimeScale final : IDebugCommand_ValueInt {
    std::string commandName() const override { return "TileScale"; }
    void Invoke(Ref<AScenePresenter>, Ref<SaveData>, int value) override { Time::SetScale(static_cast<float>(value)); }
};

struct ToggleGameStop final : IDebugCommand_Toggle {
    std::string commandName() const override { return "Stop\nGame"; }
    void Invoke(Ref<AScenePresenter>, Ref<SaveData>) override { Time::SetScale(check ? 0 : 1); }
};

}  // namespace Velmora
