#include "debug/panels/debug_menu_widgets.h"

#include "debug/debug_command.h"
#include "engine/widgets/input_field.h"

namespace Velmora {

void ADebugMenuUtils::ShowName(const IDebugCommand& command) {
    text->text = command.commandName();
    Self().name = text->text;
}

void ADebugMenuUtils::Describe(Fields& fields) { fields("text", text); }

void DebugMenuButton::Initialize(const IDebugCommand& command, std::function<void()> onClick) {
    ShowName(command);
    button->onClick.Add(std::move(onClick));
}

void DebugMenuButton::Describe(Fields& fields) { ADebugMenuUtils::Describe(fields("button", button)); }

void DebugMenuToggle::Initialize(const IDebugCommand& command, std::function<void(bool)> onClick) {
    ShowName(command);
    toggle->onValueChanged.Add(std::move(onClick));
}

void DebugMenuToggle::Describe(Fields& fields) { ADebugMenuUtils::Describe(fields("toggle", toggle)); }

void DebugMenuIntegerField::Initialize(const IDebugCommand& command,
                                       std::function<void(const std::string&)> onValueChanged) {
    ShowName(command);
    inputField->onValueChanged.Add(std::move(onValueChanged));
}

void DebugMenuIntegerField::Describe(Fields& fields) { ADebugMenuUtils::Describe(fields("inputField", inputField)); }

}  // namespace Velmora
