/*
 * Makes one row for each registered viewer at start-up, then matches the rows to each presenter as
 * it comes up. `Initialize` builds the pairs of viewer and row, and `OnInitializedPresenter` shows
 * the rows whose viewer names that presenter's type. From then on the viewer's own subscription
 * writes the text.
 */
#include "debug/panels/game_status_ui.h"

#include "base/type_registry.h"
#include "core/utility_presenter.h"
#include "engine/engine.h"

namespace Velmora {

void GameStatusElementRoot::Describe(Fields& fields) { fields("titleText", titleText)("valueText", valueText); }

void GameStatusUI::Describe(Fields& fields) {
    fields("gameStatusElementRootTemplate", gameStatusElementRootTemplate)("contentRoot", contentRoot);
}

void GameStatusUI::Initialize(Ref<CoreSettingsInstance> settingsInstance) {
    settingsInstance->presenterEvents.onInitializedPresenter.Add(this, &GameStatusUI::OnInitializedPresenter);
    for (const RegisteredType* type : Engine::Current().Types().Implementations<AGameStatusViewer>()) {
        std::unique_ptr<AGameStatusViewer> viewer(static_cast<AGameStatusViewer*>(type->make()));
        const Ref<GameStatusElementRoot> row = Instantiate(gameStatusElementRootTemplate, contentRoot);
        row->titleText->text = viewer->viewName();
        row->valueText->text.clear();
        gameStatusElementRoots.emplace_back(std::move(viewer), row);
    }
    gameStatusElementRootTemplate->Self().SetActive(false);
}

void GameStatusUI::OnInitializedPresenter(Ref<AScenePresenter> scenePresenter) {
    const TypeId current = Engine::Current().Types().Of(*scenePresenter).id;
    for (const auto& [viewer, row] : gameStatusElementRoots) {
        row->Self().SetActive(viewer->PresenterType() == current);
        // Subscribes anew for each matching presenter, because a subscription lasts no longer than
        // the presenter it reads. Rows that stay hidden get none.
        if (row->Self().IsActiveSelf()) viewer->SetSubscribe(row->valueText, scenePresenter);
    }
}

}  // namespace Velmora
