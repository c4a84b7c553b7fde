/*
 * Turns a behaviour's flags and its object's activity into hook calls. RefreshState compares
 * whether the behaviour should run with whether it does, and is called again after either side may
 * have changed; a behaviour that begins to run enlists itself with the scene graph, which makes
 * the per-frame calls.
 */
#include "engine/scene/behaviour.h"

#include "base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_graph.h"

namespace Velmora {

void Behaviour::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (isCreated) RefreshState();
}

// Hooks may change the very state that they report, so each step looks at it afresh.
void Behaviour::RefreshState() {
    const auto isActive = [this] { return sceneObject->IsActiveInHierarchy() && !isEnding; };
    if (isActive() && !std::exchange(isCreated, true)) Log::Guard([this] { OnCreated(); });

    const bool shouldRun = isActive() && isEnabled;
    // The flag is switched before the hook runs, so a hook that calls back into this method does
    // not set itself off again.
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) Engine::Current().Graph().Enlist(*this);
    Log::Guard([&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Behaviour::SetWantsUpdate(bool wantsUpdate) {
    wantedHooks = wantsUpdate ? wantedHooks | UpdateHook : wantedHooks & ~UpdateHook;
    if (wantsUpdate && isRunning) Engine::Current().Graph().Enlist(*this);
}

Routine Behaviour::StartRoutine(Routine routine) {
    if (!sceneObject || !sceneObject->IsActiveInHierarchy() || isEnding) {
        routine.Stop();
        return routine;
    }
    // Finished routines are dropped here, so the list does not grow with every start.
    std::erase_if(routines, [](const Routine& old) { return !old.IsRunning(); });
    // Listed before the first step, which may deactivate the object.
    routines.push_back(routine);
    routine.MarkAsRun();
    Log::Guard([&] {
        if (routine.Step()) Engine::Current().Graph().AddRoutine(routine);
    });
    return routine;
}

void Behaviour::StopAllRoutines() {
    for (Routine& routine : std::exchange(routines, {})) routine.Stop();
}

void DestroyBehaviour(Ref<Behaviour> behaviour) {
    if (behaviour) Engine::Current().Graph().DestroyLater(behaviour);
}

}  // namespace Velmora
