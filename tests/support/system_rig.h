// A few systems under a real master system and engine, without the rest of the game.
#pragma once

#include "app/registered_types.h"
#include "support/test_engine.h"
#include "systems/framework/master_system.h"

namespace Velmora {

struct SystemRig {
    explicit SystemRig(const std::string& json = "{}") : engine(json, RegisterGameTypes) {}
    explicit SystemRig(const std::vector<ContentFile>& files) : engine(files, RegisterGameTypes) {}

    /// Call it once, after adding to `systems`.
    MasterSystem& Start() { return *(master = std::make_unique<MasterSystem>(gameStat, std::move(systems))); }
    GameEvent& Hub() const { return master->gameEvent; }
    /// An engine frame, then a tick of the systems.
    void RunFrames(int count = 1, float deltaTime = 1.0f / 60) {
        for (int frame = 0; frame < count; ++frame) {
            engine.RunFrames();
            master->OnUpdate(deltaTime);
        }
    }

    TestEngine engine;
    GameStat gameStat;
    SystemList systems;
    std::unique_ptr<MasterSystem> master;
};

}  // namespace Velmora
