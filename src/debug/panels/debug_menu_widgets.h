// The widgets of the debug menu: a labelled button, switch or number field.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace Velmora {

class Button;
class InputField;
class Text;
class Toggle;
struct IDebugCommand;

class ADebugMenuUtils : public Behaviour {
public:
    Ref<Text> text;

    void Describe(Fields& fields) override;

protected:
    void ShowName(const IDebugCommand& command);
};

class DebugMenuButton final : public ADebugMenuUtils {
public:
    Ref<Button> button;

    void Initialize(const IDebugCommand& command, std::function<void()> onClick);
    void Describe(Fields& fields) override;
};

class DebugMenuToggle final : public ADebugMenuUtils {
public:
    Ref<Toggle> toggle;

    void Initialize(const IDebugCommand& command, std::function<void(bool)> onClick);
    void Describe(Fields& fields) override;
};

class DebugMenuIntegerField final : public ADebugMenuUtils {
public:
    Ref<InputField> inputField;

    void Initialize(const IDebugCommand& command, std::function<void(const std::string&)> onValueChanged);
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
