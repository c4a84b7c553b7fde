// Every scene has one presenter. After a load the presenter controller finds it, fills its fields with what lives for
// the whole run, and awaits its set-up.
#pragma once

#include <memory>
#include <string>

#include "base/signal.h"
#include "base/task.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class SaveData;
struct PresenterEvents;

/// A request to load a scene.
struct BuildScene {
    std::string sceneName;
};

struct IPresenter {
    virtual ~IPresenter() = default;
    virtual Task<> SetupAsync() = 0;
};

struct IPresenterModel {};

/// For a presenter with a step that runs after its `SetupAsync`.
struct IDebuggableScenePresenter {
    virtual ~IDebuggableScenePresenter() = default;
    virtual Task<> DebuggableSetupAsync(Ref<PresenterEvents> presenterEvents) = 0;
};

/// Ticked by the controller from the moment the loading canvas has gone until the scene is left.
class AScenePresenterUpdater : public Object {
public:
    bool enabled = false;

    virtual void Tick() {}
    virtual void FixedTick() {}
    virtual void LateTick() {}
};

class AScenePresenter : public Behaviour, public IPresenter {
public:
    Ref<SaveData> saveData;
    /// Set by the controller.
    Signal<void(const BuildScene&)> onChangeScene;

    /// The loading canvas has faded out.
    virtual void OnLoaded() {}
    /// Lists the fields for `SceneInjector`: the save store, utilities and master data.
    virtual void DescribeInjected(Fields& fields);
    /// Makes the presenter's model and updater where it has them, and gives the updater.
    virtual Ref<AScenePresenterUpdater> CreateCompanions() { return {}; }
};

template <class Model>
class AScenePresenterWithModel : public AScenePresenter {
public:
    std::unique_ptr<Model> model;

    Ref<AScenePresenterUpdater> CreateCompanions() override {
        model = std::make_unique<Model>();
        return {};
    }
};

template <class Model, class Updater>
class AScenePresenterWithUpdater : public AScenePresenterWithModel<Model> {
public:
    Ref<AScenePresenterUpdater> CreateCompanions() override {
        AScenePresenterWithModel<Model>::CreateCompanions();
        ownUpdater = std::make_unique<Updater>();
        SetupUpdater(ownUpdater.get());
        return ownUpdater.get();
    }

protected:
    virtual void SetupUpdater(Ref<Updater> updater) = 0;

private:
    std::unique_ptr<Updater> ownUpdater;
};

}  // namespace Velmora
