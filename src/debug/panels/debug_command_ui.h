// The debug menu. It knows no command by name: it makes one of each registered type, in their order, and hands it the
// current presenter and the save store when its widget is used. A command that fails costs a log line.
#pragma once

#include <memory>
#include <vector>

#include "debug/debug_command.h"
#include "debug/mode/debug_ui.h"

namespace Velmora {

class DebugMenuButton;
class DebugMenuIntegerField;
class DebugMenuToggle;
class RectTransform;
class ScrollView;

class DebugCommandUI final : public AGameDebugger {
public:
    Ref<ScrollView> debugCommandMenuScrollView;
    Ref<Transform> debugButtonsRoot;
    Ref<DebugMenuButton> debugMenuButtonTemplate;
    Ref<DebugMenuToggle> debugMenuToggleTemplate;
    Ref<DebugMenuIntegerField> debugMenuIntegerFieldTemplate;

    void Initialize(Ref<CoreSettingsInstance> settingsInstance) override;
    void Describe(Fields& fields) override;

private:
    struct ModelView {
        std::unique_ptr<Object> command;
        TypeId targetPresenterType;
        Ref<RectTransform> view;
    };

    void CreateDebugCommandMenu();
    /// Null for a kind that has no widget.
    Ref<RectTransform> CreateDebugCommandUtility(Ref<IDebugCommand> command);
    void OnInitializedPresenter(Ref<AScenePresenter> presenter);
    void CheckDebugCommandActivate();

    Ref<AScenePresenter> currentPresenter;
    Ref<SaveData> saveData;
    std::vector<ModelView> modelViews;
};

}  // namespace Velmora
