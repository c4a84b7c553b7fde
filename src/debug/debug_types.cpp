#include "debug/debug_types.h"

#include "base/type_registry.h"
#include "debug/mode/debug_system.h"
#include "debug/panels/debug_command_ui.h"
#include "debug/panels/debug_menu_widgets.h"
#include "debug/panels/error_handling_ui.h"
#include "debug/panels/game_status_ui.h"
#include "debug/remote/master_data_remote_loader.h"
#include "debug/tools/tool_scene_presenter.h"
#include "debug/tools/ui_test.h"
#include "debug/tools/vertex_bakers.h"

namespace Velmora {

void RegisterDebugTypes(TypeRegistry& types) {
    types.Add<DebugSettings, DebugAccess, DebugSystem, DebugUI, DebugModeEntryUI, AGameDebugger>();
    types.Add<DebugCommandUI, DebugMenuButton, DebugMenuToggle, DebugMenuIntegerField>();
    types.Add<ErrorHandlingUI, ErrorTopicButton, StackTraceConfirmWindow, GameStatusUI, GameStatusElementRoot>();
    types.Add<RemoteLoadSettings, MasterDataRemoteLoader, RemoteMasterDataContainerBehaviour>();
    types.Add<ToolScenePresenter, UITest, ClipVertexBaker, AnimatorVertexBaker>();
}

}  // namespace Velmora
