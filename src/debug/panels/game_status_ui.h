// The status viewer: a row of live text for each registered `AGameStatusViewerOf`. The game has none; add one to watch
// a value while playing.
#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

#include "core/scene_presenter.h"
#include "debug/mode/debug_ui.h"
#include "engine/widgets/text.h"

namespace Velmora {

struct AGameStatusViewer : Object {
    virtual std::string viewName() const = 0;
    /// Its row is shown only with a presenter of exactly this type.
    virtual TypeId PresenterType() const = 0;
    /// Writes each new value into the text, for as long as the presenter lives.
    virtual void SetSubscribe(Ref<Text> viewText, Ref<AScenePresenter> scenePresenter) = 0;
};

template <class Presenter, class Value>
struct AGameStatusViewerOf : AGameStatusViewer {
    virtual Signal<void(Value)>& GetObservable(Ref<Text> viewText, Presenter& scenePresenter) = 0;

    TypeId PresenterType() const final { return TypeOf<Presenter>(); }
    void SetSubscribe(Ref<Text> viewText, Ref<AScenePresenter> scenePresenter) final {
        Presenter& presenter = *scenePresenter.As<Presenter>();
        GetObservable(viewText, presenter).Add(&presenter, [viewText](Value value) {
            viewText->text = fmt::format("{}", value);
        });
    }
};

/// One row.
class GameStatusElementRoot final : public Behaviour {
public:
    Ref<Text> titleText, valueText;

    void Describe(Fields& fields) override;
};

class GameStatusUI final : public AGameDebugger {
public:
    /// It sits in the panel itself.
    Ref<GameStatusElementRoot> gameStatusElementRootTemplate;
    Ref<Transform> contentRoot;

    void Initialize(Ref<CoreSettingsInstance> settingsInstance) override;
    void Describe(Fields& fields) override;

private:
    void OnInitializedPresenter(Ref<AScenePresenter> scenePresenter);

    std::vector<std::pair<std::unique_ptr<AGameStatusViewer>, Ref<GameStatusElementRoot>>> gameStatusElementRoots;
};

}  // namespace Velmora
