// The running engine: its content, scenes and modules, and the frame loop over them. One exists at a time, and game
// code reaches it through `Time`, `Random`, `Scenes`, `Assets` and the like.
#pragma once

#include <memory>
#include <vector>

#include "base/signal.h"
#include "engine/host.h"

namespace Velmora {

class Content;
class SceneGraph;
class TypeRegistry;

/// A part of the engine with state of its own and work in each frame. Hooks run in the order below, and within one
/// hook in the order of the list in modules.cpp. Modules outlive every scene object.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    /// Before everything else: input, and the results of background work.
    virtual void BeginFrame() {}
    /// After the behaviours' fixed updates, zero or more times a frame.
    virtual void FixedStep() {}
    /// After the fixed steps, once a frame.
    virtual void BeforeUpdate() {}
    /// After the behaviours' updates, routines and tasks.
    virtual void AfterUpdate() {}
    /// After the late updates and the frame's destructions; the picture is drawn from the state that this leaves.
    virtual void EndFrame() {}
};

class Engine {
public:
    /// `content` must outlive the engine.
    Engine(Host host, Content& content);
    ~Engine();

    /// Throws when there is none.
    static Engine& Current() {
        if (!running) ThrowNoneRunning();
        return *running;
    }
    static bool Exists() { return running != nullptr; }

    /// Runs one frame that stands for `seconds` of real time. Drawing is the host's business, between frames.
    void RunFrame(float seconds);
    /// Tells the behaviours, when it is a change.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return hasFocus; }

    const Host& GetHost() const { return host; }
    /// For a speaker that the host opens after making the engine. Loops already playing are heard from then on.
    void AttachSpeaker(Speaker* speaker) { host.speaker = speaker; }
    Content& GetContent() const { return content; }
    const TypeRegistry& Types() const;
    SceneGraph& Graph() const { return *graph; }

    template <class Module>
    static Module& Get() {
        // A frame asks for modules many thousand times, so each kind is looked up once an engine; but not while the
        // engine comes down, as its modules go one by one.
        static uint64_t foundIn = 0;
        static Module* found = nullptr;
        Engine& engine = Current();
        if (foundIn != engine.serial) {
            found = &static_cast<Module&>(engine.FindModule(TypeOf<Module>()));
            foundIn = engine.isEnding ? 0 : engine.serial;
        }
        return *found;
    }

    struct Clocks {
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        double elapsed = 0;
        double unscaledElapsed = 0;
        double fixedElapsed = 0;
        int64_t frameCount = 0;
        int targetFrameRate = 60;
    } clocks;

private:
    template <class Module>
    void AddModule() {
        modules.emplace_back(TypeOf<Module>(), std::make_unique<Module>());
    }
    void AddModules();
    EngineModule& FindModule(TypeId type) const;
    void RunModules(void (EngineModule::*hook)());
    void RunFixedSteps();

    [[noreturn]] static void ThrowNoneRunning();

    static inline Engine* running = nullptr;
    /// Tells one engine from another that is later made at the same address, and an engine that comes down from
    /// itself as it ran; none has 0.
    static inline uint64_t engineCount = 0;
    uint64_t serial = ++engineCount;
    bool isEnding = false;
    Host host;
    Content& content;
    std::vector<std::pair<TypeId, std::unique_ptr<EngineModule>>> modules;
    std::unique_ptr<SceneGraph> graph;
    bool hasFocus = true;
};

/// Registers every type of the engine that content can name.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Velmora
