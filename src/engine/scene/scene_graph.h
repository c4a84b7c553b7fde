// The engine's side of the scenes: it owns them, calls the behaviours' hooks and routines, and ends objects.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scenes.h"

namespace Velmora {

class SceneGraph {
public:
    SceneGraph();
    ~SceneGraph();

    Scene& Persistent() const { return *scenes.front(); }
    const std::vector<std::unique_ptr<Scene>>& All() const { return scenes; }
    Scene& CreateScene(std::string name, double loadedAt);
    void Unload(Scene& scene);
    /// Ends every object, at the end of a run.
    void UnloadAll();

    /// Puts a tree that belongs to no scene below `parent`, or at the top of `scene`. No hook runs yet.
    static SceneObject& Adopt(std::unique_ptr<SceneObject> tree, SceneObject* parent, Scene* scene);
    /// Makes the children of `holder` the top objects of `scene`, and then runs their hooks.
    static void Populate(Scene& scene, SceneObject& holder);
    static void Awaken(SceneObject& object) { object.RefreshActivity(); }
    static void MoveToTop(SceneObject& object, Scene& scene);

    void Enlist(Behaviour& behaviour);
    void AddRoutine(Routine routine);
    void DestroyLater(Ref<SceneObject> object, float delay);
    void DestroyLater(Ref<Behaviour> behaviour) { doomedBehaviours.push_back(behaviour); }
    void End(SceneObject& object);

    void FixedUpdate() { Tick(fixedUpdated); }
    void Update() { Tick(updated); }
    void LateUpdate() { Tick(lateUpdated); }
    void StepRoutines();
    void NotifyFocus(bool hasFocus);
    void DestroyDue();
    /// Frees what has ended. Only where no ended object can be on the call stack.
    void ReleaseEnded();

    Ref<Scene> active;

private:
    struct TickList {
        Behaviour::Hook hook;
        void (Behaviour::*call)();
        std::vector<Ref<Behaviour>> members;
    };
    struct RunningRoutine {
        Routine routine;
        int64_t startFrame;
    };
    struct Doom {
        Ref<SceneObject> object;
        double time;
    };

    void StartPending();
    void Tick(TickList& list);
    void End(Behaviour& behaviour);

    std::vector<std::unique_ptr<Scene>> scenes;
    TickList fixedUpdated{Behaviour::FixedUpdateHook, &Behaviour::FixedUpdate};
    TickList updated{Behaviour::UpdateHook, &Behaviour::Update};
    TickList lateUpdated{Behaviour::LateUpdateHook, &Behaviour::LateUpdate};
    std::vector<Ref<Behaviour>> unstarted;
    std::vector<RunningRoutine> routines;
    std::vector<Doom> doomed;
    std::vector<Ref<Behaviour>> doomedBehaviours;
    std::vector<std::unique_ptr<Object>> ended;
};

}  // namespace Velmora
