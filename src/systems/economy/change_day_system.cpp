#include "systems/economy/change_day_system.h"

#include "engine/input/input.h"
#include "engine/time.h"
#include "model/save/player_save_data.h"

namespace Velmora {

void ChangeDaySystem::SystemSetupBeforeStart() { BeginToday(); }

void ChangeDaySystem::OnUpdate(float) {
    const DateTime stamp = saveData->currentLogoutDate.ToDateTime();
    if (std::exchange(seenStamp, stamp) != stamp && (tomorrow - stamp).TotalSeconds() <= interval)
        isStartChangedDayCountDown = true;
    if (isStartChangedDayCountDown && Time::Now() >= tomorrow) BeginToday();
    if (Input::WasKeyPressed("Space") && gameEvent->getIsDebugMode()) gameEvent->onChangeDay();
}

void ChangeDaySystem::BeginToday() {
    const DateTime now = Time::Now();
    if (saveData->lastLogoutDate.ToDateTime().Date() != now.Date()) {
        // The next scene reads the first stamp and the next launch the second: neither may find this day new again.
        saveData->lastLogoutDate = saveData->currentLogoutDate = DateTimeRaw(now);
        gameEvent->onChangeDay();
    }
    tomorrow = now.Date().AddDays(1);
    seenStamp = saveData->currentLogoutDate.ToDateTime();
    isStartChangedDayCountDown = false;
}

}  // namespace Velmora
