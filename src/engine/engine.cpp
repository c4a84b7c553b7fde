/*
 * Builds the modules, runs frames over them and the scene graph, and takes everything down in
 * order. A frame sets the clocks first, since tasks, hooks and updates read them, and fits in as
 * many fixed steps as scaled time calls for.
 */
#include "engine/engine.h"

#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/scene/scene_graph.h"
#include "engine/time.h"

namespace Velmora {
namespace {

/// After a stall the game slows down rather than jumping ahead.
constexpr float longestFrame = 1.0f / 3;

}  // namespace

Engine::Engine(Host host, Content& content)
    : host(std::move(host)), content(content), graph(std::make_unique<SceneGraph>()) {
    if (running) throw TracedError("An engine is already running");
    running = this;
    try {
        AddModules();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so this does its part.
        // `running` is cleared last, as modules may still ask for the engine while they go.
        isEnding = true;
        serial = ++engineCount;
        modules.clear();
        running = nullptr;
        throw;
    }
}

Engine::~Engine() {
    // What was found while it ran is looked up anew.
    isEnding = true;
    // A new serial makes the pointers kept by `Get` stale.
    serial = ++engineCount;
    TaskScheduler::Clear();
    graph->UnloadAll();
    // Catches tasks that began during the unloading.
    TaskScheduler::Clear();
    while (!modules.empty()) {
        // Leaves the list before it is destroyed, so that a lookup from its destructor cannot find
        // it half gone.
        const std::unique_ptr<EngineModule> last = std::move(modules.back().second);
        modules.pop_back();
    }
    graph.reset();
    running = nullptr;
}

void Engine::ThrowNoneRunning() { throw TracedError("No engine is running"); }

const TypeRegistry& Engine::Types() const { return content.Types(); }

EngineModule& Engine::FindModule(TypeId type) const {
    for (const auto& [id, module] : modules)
        if (id == type) return *module;
    throw TracedError(fmt::format("The engine has no {}", type->name));
}

void Engine::RunModules(void (EngineModule::*hook)()) {
    for (const auto& entry : modules) Log::Guard([&] { (*entry.second.*hook)(); });
}

void Engine::RunFixedSteps() {
    // Code in a fixed step reads the step's length as its delta; the frame's own is put back
    // afterwards.
    const float frameDelta = std::exchange(clocks.delta, Time::fixedDeltaTime);
    // The rest carries over: with steps of 0.02, 0.05 seconds give two and leave 0.01.
    while (clocks.fixedElapsed + Time::fixedDeltaTime <= clocks.elapsed) {
        clocks.fixedElapsed += Time::fixedDeltaTime;
        graph->FixedUpdate();
        RunModules(&EngineModule::FixedStep);
    }
    clocks.delta = frameDelta;
}

void Engine::RunFrame(float seconds) {
    ++clocks.frameCount;
    clocks.unscaledDelta = seconds;
    // At scale 1, a 2-second stall moves the game by a third of a second but the unscaled clock by
    // 2.
    clocks.delta = std::min(seconds, longestFrame) * clocks.scale;
    clocks.unscaledElapsed += clocks.unscaledDelta;
    clocks.elapsed += clocks.delta;

    // Tasks go first, so that one which begins to wait anywhere in a frame goes on in the next.
    TaskScheduler::RunFrame(clocks.delta, clocks.unscaledDelta);
    RunModules(&EngineModule::BeginFrame);
    RunFixedSteps();
    RunModules(&EngineModule::BeforeUpdate);
    graph->Update();
    graph->StepRoutines();
    RunModules(&EngineModule::AfterUpdate);
    graph->LateUpdate();
    graph->DestroyDue();
    RunModules(&EngineModule::EndFrame);
    graph->ReleaseEnded();
}

void Engine::SetFocus(bool focus) {
    if (std::exchange(hasFocus, focus) != focus) graph->NotifyFocus(focus);
}

}  // namespace Velmora
