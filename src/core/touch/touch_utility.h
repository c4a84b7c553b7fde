// Touch gestures for code outside the game's systems. Each scene gets a fresh model without subscribers.
#pragma once

#include <memory>

#include "core/touch/touch_reader.h"
#include "core/utility_presenter.h"

namespace Velmora {

// Publishes the reader's gestures as signals. The signal names are fixed by SignalFor, which picks
// one by the gesture's position.
class TouchUtilityModel final : public Object, public TouchReader {
public:
    Signal<void(bool)> onEnableTouch;
    Signal<void(Vec3)> onOneTouchBegin, onOneTouchMove, onOneTouchStayed, onOneTouchEnded, onOneTouchCanceled;
    Signal<void(Vec3)> onDoubleTouch, onLongTouchBegin;

    // Raising onEnableTouch is thus enough to switch the reader on or off.
    TouchUtilityModel() { onEnableTouch.Add(this, &TouchUtilityModel::OnEnableTouch); }
    void OnUpdate(float deltaTime) { Read(deltaTime); }

private:
    void Notify(Gesture gesture, Vec3 position) override { SignalFor(gesture, *this)(position); }
};

class TouchUtility final : public IUtilityPresenter, public IUpdatable {
public:
    // Null before SetupAsync, and destroyed when it is replaced, so fetch it from here for each
    // scene and do not keep a pointer.
    std::unique_ptr<TouchUtilityModel> model;

    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;
    void OnUpdate(float deltaTime) override { model->OnUpdate(deltaTime); }

private:
    void InitializeModel() { model = std::make_unique<TouchUtilityModel>(); }
};

}  // namespace Velmora
