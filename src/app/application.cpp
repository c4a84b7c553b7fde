/*
 * Assembles the game from content and runs it for its host. Content is loaded against a registry
 * that already holds the game's types, and only content without mistakes goes on to an engine.
 * `Start` then loads a scene and makes the `GameEntry`, frames pass straight through to the
 * engine, and `Quit` flushes the save work. The constructor and `CheckContent` share
 * `LoadOrThrow`, so both refuse the same mistakes.
 */
#include "app/application.h"

#include <fmt/format.h>

#include "app/game_main.h"
#include "app/registered_types.h"
#include "app/rules/rule_checks.h"
#include "base/log.h"
#include "base/side_by_side.h"
#include "core/game_entry.h"
#include "core/presenter_controller.h"
#include "engine/engine.h"
#include "engine/platform/background_work.h"
#include "engine/platform/program_folder.h"
#include "engine/render/mesh.h"

namespace Velmora {
namespace {

void LoadOrThrow(Content& content, const std::vector<ContentFile>& files, const std::vector<ContentFile>& overrides) {
    const std::vector<std::string> mistakes = Application::LoadContent(content, files, overrides);
    // Two mistakes give one exception whose message has two lines.
    if (!mistakes.empty()) throw ContentError(fmt::format("{}", fmt::join(mistakes, "\n")));
}

}  // namespace

std::vector<std::string> Application::LoadContent(Content& content, const std::vector<ContentFile>& files,
                                                  const std::vector<ContentFile>& overrides) {
    std::vector<std::string> mistakes = content.Load(files, overrides);
    // Clips are checked only in content that loaded without a mistake, so one list holds either
    // loading mistakes or clip mistakes, not both.
    if (mistakes.empty()) CheckClipsInUse(content, {mistakes, "content"});
    return mistakes;
}

std::string Application::DefaultContentFolder() { return ProgramFolder() + "/../share/velmora/content"; }

void Application::CheckContent(const std::vector<ContentFile>& files) {
    TypeRegistry types;
    RegisterGameTypes(types);
    Content content(types);
    LoadOrThrow(content, files, {});
}

Application::Application(Host host, const std::vector<ContentFile>& files, const std::vector<ContentFile>& overrides) {
    RegisterGameTypes(types);
    LoadOrThrow(content, files, overrides);
    // Last, because the engine works on the loaded content. If loading throws, the destructor does
    // not run, so `Quit` is not reached without an engine.
    engine = std::make_unique<Engine>(std::move(host), content);
}

Application::~Application() {
    Log::Guard([this] { Quit(); });
}

void Application::MakeAllMeshes() const {
    std::vector<Mesh*> meshes;
    for (Asset* asset : content.AllAssets())
        if (auto* mesh = dynamic_cast<Mesh*>(asset)) meshes.push_back(mesh);
    SideBySide(meshes.size(), [&](size_t index) {
        // A recipe that cannot be made stays unmade, and says so where it is first drawn.
        try {
            meshes[index]->Geometry();
        } catch (const std::exception&) {
        }
    });
}

void Application::AttachSpeaker(Speaker* speaker) { engine->AttachSpeaker(speaker); }

void Application::Start(const std::string& sceneName) {
    Scenes::Load(sceneName);
    entry = GameEntry::Initialize();
}

void Application::RunFrame(float seconds) { engine->RunFrame(seconds); }

bool Application::IsInPlay() const {
    // `entry` is empty until `Start`, and its presenter controller may still be missing after
    // that, so each is tested before it is followed.
    if (!entry || !entry->isInitialized || !entry->presenterController) return false;
    const Ref<GameMain> main = entry->presenterController->currentPresenter.As<GameMain>();
    return main && main->IsFinishedLoading() && !main->IsLeaving() && !entry->presenterController->IsChangingScene();
}

void Application::Quit() {
    // The flag is set before the work, so the destructor's call after an explicit `Quit` returns
    // here.
    if (std::exchange(hasQuit, true)) return;
    // The game runs on without focus, so what happened since it was lost needs a loss of its own to be saved.
    engine->SetFocus(true);
    engine->SetFocus(false);
    BackgroundWork& work = Engine::Get<BackgroundWork>();
    work.WaitUntilIdle(WorkLane::Files);
    // After the wait, so that the file work just finished is among what is delivered.
    work.DeliverResults();
}

}  // namespace Velmora
