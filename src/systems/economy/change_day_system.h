// Announces a new calendar day, once: at the start of the scene when the game was last played on another day, or at
// midnight.
#pragma once

#include <memory>

#include "base/date_time.h"
#include "systems/framework/game_system.h"

namespace Velmora {

struct PlayerInfoSaveData;

class ChangeDaySystem final : public AGameSystem, public IUpdateSystem {
public:
    explicit ChangeDaySystem(std::shared_ptr<PlayerInfoSaveData> saveData) : saveData(std::move(saveData)) {}

    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    /// A save stamp this many seconds before midnight, or later, arms the change.
    static constexpr float interval = 5;

    void BeginToday();

    std::shared_ptr<PlayerInfoSaveData> saveData;
    DateTime tomorrow;
    DateTime seenStamp;
    bool isStartChangedDayCountDown = false;
};

}  // namespace Velmora
