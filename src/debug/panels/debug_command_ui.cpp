#include "debug/panels/debug_command_ui.h"

#include "base/log.h"
#include "base/sub_class_getter.h"
#include "base/utility/string_utility.h"
#include "core/scene_presenter.h"
#include "core/utility_presenter.h"
#include "debug/panels/debug_menu_widgets.h"
#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"
#include "services/number_text.h"

namespace Velmora {
namespace {

/// Above the top of the list, which therefore springs into view when the menu is first opened.
constexpr Vec2 initialScroll{0, -1000};

int ParseInteger(const std::string& text) {
    if (text.empty()) return 0;
    std::string digits = StringUtility::Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    const std::optional<int> value = ParseNumber<int>(digits);
    if (!value) throw TracedError("[DebugCommandUI] \"" + text + "\" is not a 32-bit whole number.");
    return *value;
}

}  // namespace

void DebugCommandUI::Describe(Fields& fields) {
    fields("debugCommandMenuScrollView", debugCommandMenuScrollView)("debugButtonsRoot", debugButtonsRoot);
    fields("debugMenuButtonTemplate", debugMenuButtonTemplate)("debugMenuToggleTemplate", debugMenuToggleTemplate);
    fields("debugMenuIntegerFieldTemplate", debugMenuIntegerFieldTemplate);
}

void DebugCommandUI::Initialize(Ref<CoreSettingsInstance> settingsInstance) {
    CreateDebugCommandMenu();
    saveData = settingsInstance->saveData;
    settingsInstance->presenterEvents.onInitializedPresenter.Add(this, &DebugCommandUI::OnInitializedPresenter);
}

void DebugCommandUI::CreateDebugCommandMenu() {
    const SubClassGetter<IDebugCommand> commands(Engine::Current().Types());
    for (const RegisteredType* type : commands.targetTypes) {
        if (!type->make) continue;  // abstract, as the kinds of command are
        std::unique_ptr<Object> made = type->Make();
        const Ref<IDebugCommand> command = static_cast<IDebugCommand*>(made.get());
        if (const Ref<RectTransform> view = CreateDebugCommandUtility(command))
            modelViews.push_back({std::move(made), command->targetPresenterType(), view});
    }
    debugCommandMenuScrollView->content->SetAnchoredPosition(initialScroll);
}

Ref<RectTransform> DebugCommandUI::CreateDebugCommandUtility(Ref<IDebugCommand> command) {
    if (const auto action = command.As<IDebugCommand_Action>()) {
        const Ref<DebugMenuButton> widget = Instantiate(debugMenuButtonTemplate, debugButtonsRoot);
        widget->Initialize(*command,
                           [this, action] { Log::Guard([&] { action->Invoke(currentPresenter, saveData); }); });
        return widget->Self().Get<RectTransform>();
    }
    if (const auto toggle = command.As<IDebugCommand_Toggle>()) {
        const Ref<DebugMenuToggle> widget = Instantiate(debugMenuToggleTemplate, debugButtonsRoot);
        widget->Initialize(*command, [this, toggle](bool isOn) {
            toggle->check = isOn;
            Log::Guard([&] { toggle->Invoke(currentPresenter, saveData); });
        });
        return widget->Self().Get<RectTransform>();
    }
    if (const auto number = command.As<IDebugCommand_ValueInt>()) {
        const Ref<DebugMenuIntegerField> widget = Instantiate(debugMenuIntegerFieldTemplate, debugButtonsRoot);
        widget->Initialize(*command, [this, number](const std::string& text) {
            Log::Guard([&] { number->Invoke(currentPresenter, saveData, ParseInteger(text)); });
        });
        return widget->Self().Get<RectTransform>();
    }
    return {};
}

void DebugCommandUI::OnInitializedPresenter(Ref<AScenePresenter> presenter) {
    currentPresenter = presenter;
    CheckDebugCommandActivate();
}

void DebugCommandUI::CheckDebugCommandActivate() {
    const TypeId current = Engine::Current().Types().Of(*currentPresenter).id;
    for (const ModelView& entry : modelViews)
        if (entry.targetPresenterType) entry.view->Self().SetActive(entry.targetPresenterType == current);
}

}  // namespace Velmora
