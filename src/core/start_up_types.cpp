/*
 * Enters the start-up classes, with the base types they are used through, in the type registry, so
 * that content can refer to them.
 */
#include "core/start_up_types.h"

#include "base/type_registry.h"
#include "core/core_settings.h"
#include "core/loading_canvas.h"
#include "core/login_info_record_utility.h"
#include "core/play_time_record_utility.h"
#include "core/scene_presenter.h"
#include "core/touch/touch_utility.h"
#include "core/windows/common_windows.h"
#include "core/windows/message_windows.h"

namespace Velmora {

void RegisterStartUpTypes(TypeRegistry& types) {
    types.Add<CoreSettings, IUtilityPresenter, AScenePresenter>();
    // Registered under a name that differs from the class name; content has to use this one, so
    // changing it breaks such references.
    types.AddAs<Core::LoadingCanvas>("BootLoadingCanvas");
    types.Add<TouchUtility, LoginInfoRecordUtility, PlayTimeRecordUtility>();
    types.Add<CommonWindowUtility, CommonWindowManager, CommonWindowSettings, CommonWindowCanvas>();
    types.Add<AWindow, CommonMessageWindow, ErrorOccuringWindow>();
}

}  // namespace Velmora
