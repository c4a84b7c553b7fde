// The entries of the debug menu. Register a class that derives from one of the kinds below, and the menu makes one
// instance of it, with a widget to match. The presenter is null until the first scene has been set up.
#pragma once

#include <string>

#include "base/object.h"

namespace Velmora {

class AScenePresenter;
class SaveData;

struct IDebugCommand : Object {
    /// The only type of presenter with which it is shown; null for all.
    virtual TypeId targetPresenterType() const { return nullptr; }
    virtual std::string commandName() const = 0;
};

/// A button.
struct IDebugCommand_Action : IDebugCommand {
    virtual void Invoke(Ref<AScenePresenter> presenter, Ref<SaveData> saveData) = 0;
};

/// A switch. The menu sets `check` to its new state and then invokes the command.
struct IDebugCommand_Toggle : IDebugCommand {
    bool check = false;

    virtual void Invoke(Ref<AScenePresenter> presenter, Ref<SaveData> saveData) = 0;
};

/// A number field, which acts on every keystroke.
struct IDebugCommand_ValueInt : IDebugCommand {
    virtual void Invoke(Ref<AScenePresenter> presenter, Ref<SaveData> saveData, int value) = 0;
};

/// The menu has no widget for this kind.
struct IDebugCommand_ValueFloat : IDebugCommand {
    virtual void Invoke(Ref<AScenePresenter> presenter, Ref<SaveData> saveData, float value) = 0;
};

}  // namespace Velmora
