/*
 * Makes the first touch model and a new one at each disposal, which drops the old subscribers.
 */
#include "core/touch/touch_utility.h"

namespace Velmora {

Task<> TouchUtility::SetupAsync(Ref<CoreSettingsInstance> settingsInstance) {
    settingsInstance->presenterEvents.onDisposedPresenter.Add(this, &TouchUtility::InitializeModel);
    InitializeModel();
    isInitialized = true;
    co_return;
}

}  // namespace Velmora
