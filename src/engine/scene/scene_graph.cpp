/*
 * Keeps the scenes, calls the hooks of the behaviours in them and ends objects. Behaviours come in
 * through Enlist; a tick starts those that wait, calls the hook on its list and then drops members
 * that no longer run or want it. Ending has two stages: the last hooks run and handles turn null,
 * and ReleaseEnded frees the memory later, because an ended object may still be running a hook.
 */
#include "engine/scene/scene_graph.h"

#include "base/log.h"
#include "engine/time.h"

namespace Velmora {
namespace {

void CollectTree(SceneObject& object, std::vector<SceneObject*>& tree) {
    tree.push_back(&object);
    for (SceneObject* child : object.Children()) CollectTree(*child, tree);
}

}  // namespace

// Persistent() takes the front of the list, so this scene has to be made first.
SceneGraph::SceneGraph() { CreateScene("Persistent", 0); }

SceneGraph::~SceneGraph() = default;

Scene& SceneGraph::CreateScene(std::string name, double loadedAt) {
    return *scenes.emplace_back(std::make_unique<Scene>(std::move(name), loadedAt));
}

void SceneGraph::Unload(Scene& scene) {
    // Hooks may add top objects while others end, so this repeats until none is left.
    while (!scene.roots.empty())
        for (Ref<SceneObject> root : std::vector<Ref<SceneObject>>(scene.roots.begin(), scene.roots.end()))
            if (root) End(*root);
    if (&scene != &Persistent()) std::erase_if(scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void SceneGraph::UnloadAll() {
    while (scenes.size() > 1) Unload(*scenes.back());
    Unload(Persistent());
    routines.clear();
    ReleaseEnded();
}

SceneObject& SceneGraph::Adopt(std::unique_ptr<SceneObject> tree, SceneObject* parent, Scene* scene) {
    SceneObject& root = *tree.release();
    root.Link(parent, scene);
    return root;
}

void SceneGraph::Populate(Scene& scene, SceneObject& holder) {
    const std::vector<Ref<SceneObject>> roots(holder.children.begin(), holder.children.end());
    // All roots join the scene before the first one wakes, so a hook already sees the others
    // there. It may also end one of them, hence the handles.
    for (Ref<SceneObject> root : roots) {
        root->Unlink();
        root->Link(nullptr, &scene);
    }
    for (Ref<SceneObject> root : roots)
        if (root) root->RefreshActivity();
}

void SceneGraph::MoveToTop(SceneObject& object, Scene& scene) {
    object.SetParent({});
    // SetParent leaves the object in its old scene, so it is taken out of that scene's roots and
    // linked again with the new one.
    object.Unlink();
    object.Link(nullptr, &scene);
}

void SceneGraph::Enlist(Behaviour& behaviour) {
    // A behaviour switched off and on before its start is queued twice; StartPending skips the
    // second entry by isStarted.
    if (!behaviour.isStarted) unstarted.emplace_back(&behaviour);
    for (TickList* list : {&fixedUpdated, &updated, &lateUpdated}) {
        if (!(behaviour.wantedHooks & list->hook) || (behaviour.listedHooks & list->hook)) continue;
        behaviour.listedHooks |= list->hook;
        list->members.emplace_back(&behaviour);
    }
}

void SceneGraph::StartPending() {
    // OnStart may enlist more behaviours, which this pass then starts too; the index stays valid
    // when the vector grows.
    for (size_t index = 0; index < unstarted.size(); ++index) {
        Behaviour* behaviour = unstarted[index].Get();
        if (!behaviour || !behaviour->isRunning || behaviour->isStarted) continue;
        behaviour->isStarted = true;
        Log::Guard([&] { behaviour->OnStart(); });
    }
    unstarted.clear();
}

void SceneGraph::Tick(TickList& list) {
    StartPending();
    // The count is taken once: with 3 members, one that a hook adds becomes the fourth and waits
    // for the next tick.
    for (size_t index = 0, count = list.members.size(); index < count; ++index) {
        Behaviour* behaviour = list.members[index].Get();
        if (behaviour && behaviour->isRunning && behaviour->isStarted) Log::Guard([&] { (behaviour->*list.call)(); });
    }
    std::erase_if(list.members, [&](Ref<Behaviour> member) {
        Behaviour* behaviour = member.Get();
        if (behaviour && behaviour->isRunning && (behaviour->wantedHooks & list.hook)) return false;
        if (behaviour) behaviour->listedHooks &= ~list.hook;
        return true;
    });
}

void SceneGraph::AddRoutine(Routine routine) { routines.push_back({std::move(routine), Time::FrameCount()}); }

void SceneGraph::StepRoutines() {
    for (size_t index = 0; index < routines.size(); ++index) {
        // StartRoutine has already taken a step in this frame, so the first wait begins to count
        // in the next.
        if (routines[index].startFrame == Time::FrameCount()) continue;
        Routine routine = routines[index].routine;
        bool hasFailed = true;
        Log::Guard([&] {
            if (routine.IsRunning() && routine.CurrentWait().Advance(Time::DeltaTime(), Time::UnscaledDeltaTime()))
                routine.Step();
            hasFailed = false;
        });
        if (hasFailed) routine.Stop();
    }
    std::erase_if(routines, [](const RunningRoutine& running) { return !running.routine.IsRunning(); });
}

void SceneGraph::NotifyFocus(bool hasFocus) {
    for (Ref<Behaviour> behaviour : Scenes::FindAll<Behaviour>())
        if (behaviour && behaviour->isCreated) Log::Guard([&] { behaviour->OnFocusChanged(hasFocus); });
}

void SceneGraph::DestroyLater(Ref<SceneObject> object, float delay) {
    doomed.push_back({object, Time::Elapsed() + delay});
}

void SceneGraph::DestroyDue() {
    // A destroyed hook may doom further objects.
    for (size_t index = 0; index < doomed.size(); ++index)
        if (const Doom doom = doomed[index]; doom.object && doom.time <= Time::Elapsed()) End(*doom.object);
    std::erase_if(doomed, [](const Doom& doom) { return !doom.object; });

    // The list is swapped out first, so a behaviour that a hook dooms here waits for the next
    // call.
    for (Ref<Behaviour> handle : std::exchange(doomedBehaviours, {})) {
        Behaviour* behaviour = handle.Get();
        if (!behaviour) continue;
        End(*behaviour);
        behaviour->Expire();
        auto& siblings = behaviour->sceneObject->behaviours;
        const auto owner = std::ranges::find(siblings, behaviour, &std::unique_ptr<Behaviour>::get);
        ended.push_back(std::move(*owner));
        siblings.erase(owner);
        behaviour->sceneObject->MarkTreeChanged();
    }
}

void SceneGraph::End(Behaviour& behaviour) {
    if (std::exchange(behaviour.isEnding, true)) return;
    behaviour.StopAllRoutines();
    // With isEnding set this counts as inactive, so OnDisabled comes before OnDestroyed.
    behaviour.RefreshState();
    if (behaviour.isCreated) Log::Guard([&] { behaviour.OnDestroyed(); });
}

void SceneGraph::End(SceneObject& object) {
    if (object.isEnding) return;
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    // The whole tree is marked before any hook runs, so a hook that ends a part of it again
    // returns at once.
    for (SceneObject* node : tree) node->isEnding = true;
    object.RefreshActivity();
    for (SceneObject* node : tree)
        for (size_t index = 0; index < node->behaviours.size(); ++index) End(*node->behaviours[index]);

    // The hooks may have added to the tree.
    tree.clear();
    CollectTree(object, tree);
    for (SceneObject* node : tree) {
        node->Expire();
        for (const auto& behaviour : node->behaviours) behaviour->Expire();
    }
    object.Unlink();
    // Only the root is listed; its destructor deletes the objects below it.
    ended.emplace_back(&object);
}

void SceneGraph::ReleaseEnded() {
    while (!ended.empty()) std::exchange(ended, {});
}

}  // namespace Velmora
