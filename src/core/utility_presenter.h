// Utilities live for the whole run. The core settings list them, start-up sets them up one after the other, and the
// presenter controller ticks those that also implement one of the tick interfaces.
#pragma once

#include <memory>
#include <vector>

#include "base/object.h"
#include "base/signal.h"
#include "base/task.h"

namespace Velmora {

class AScenePresenter;
class CoreSettingsInstance;
class IMasterDataContainer;
class SaveData;

class IUtilityPresenter : public Object {
public:
    virtual Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) = 0;

    /// Each utility sets this at the end of its set-up.
    bool isInitialized = false;
};

struct IUpdatable {
    virtual ~IUpdatable() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

struct IFixedUpdatable {
    virtual ~IFixedUpdatable() = default;
    virtual void OnFixedUpdate(float fixedDeltaTime) = 0;
};

struct ILateUpdatable {
    virtual ~ILateUpdatable() = default;
    virtual void OnLateUpdate(float deltaTime) = 0;
};

struct PresenterEvents final : Object {
    /// A scene's presenter has been set up.
    Signal<void(Ref<AScenePresenter>)> onInitializedPresenter;
    /// A scene was replaced and the new one is not yet set up, or the run is ending.
    Signal<void()> onDisposedPresenter;
};

/// What start-up hands to every utility. There is one for the whole run.
class CoreSettingsInstance final : public Object {
public:
    std::vector<Ref<IUtilityPresenter>> utilityPresenters;
    Ref<SaveData> saveData;
    /// A utility may replace it during its set-up.
    std::shared_ptr<IMasterDataContainer> masterDataContainer;
    PresenterEvents presenterEvents;

    /// The first listed utility of exactly this type, or null.
    template <class T>
    Ref<T> GetUtility() const {
        return static_cast<T*>(FindUtility(TypeOf<T>()).Get());
    }
    Ref<IUtilityPresenter> FindUtility(TypeId type) const;
};

}  // namespace Velmora
