/*
 * One counter carries the streak: zero means saving works, and reading it for the closing message
 * resets it.
 */
#include "save/save_failure_log.h"

namespace Velmora {

void SaveFailureLog::Failed(const TracedError& failure) {
    if (failures++ == 0) Log::Exception(failure);
}

void SaveFailureLog::Saved() {
    if (failures == 0) return;
    Log::Info("[SaveData] Saving works again, after {} failures", std::exchange(failures, 0));
}

}  // namespace Velmora
