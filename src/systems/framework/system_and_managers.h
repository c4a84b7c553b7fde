// A system whose work is done by sub-managers that it owns.
#pragma once

#include <memory>
#include <vector>

#include "systems/framework/game_system.h"

namespace Velmora {

/// May also implement `IUpdateSystem` and `ISystemUseSaveData`.
class ASystemSubManager : public Object {
public:
    virtual void SetupEvent() {}
    virtual void OtherSetup() {}

    // Handed over by the owner before `SetupEvent`.
    GameStat* gameStat = nullptr;
    Ref<GameEvent> gameEvent;
};

class AGameSystemAndManagers : public AGameSystem {
public:
    void SetupGameStat() override;
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;

protected:
    using SubManagers = std::vector<std::unique_ptr<ASystemSubManager>>;

    /// For the constructor of the derived system.
    void SetupSubManagers(SubManagers managers);
    /// Both go from the last sub-manager to the first.
    void SubSystemUpdate(float deltaTime);
    void SubSystemLoad();

private:
    SubManagers subManagers;
    std::vector<IUpdateSystem*> subUpdateManagers;
    std::vector<ISystemUseSaveData*> systemUseSaveDatas;
};

}  // namespace Velmora
