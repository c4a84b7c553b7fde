/*
 * Loads, unloads and searches the scenes held by the current engine's SceneGraph, and keeps no
 * state of its own. A load finds a template by name, clears the other scenes if asked to, makes an
 * empty scene and fills it with a copy of the template. The asynchronous forms wait for the next
 * frame before they touch the graph. The code counts on the persistent scene staying first in the
 * list, so that the list is never empty.
 */
#include "engine/scene/scenes.h"

#include "base/log.h"
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template_builder.h"
#include "engine/time.h"

namespace Velmora::Scenes {
namespace {

SceneGraph& Graph() { return Engine::Current().Graph(); }

Ref<SceneObject> SceneTemplate(const std::string& name) {
    const Ref<SceneObject> authored = Assets::FindTemplate(name);
    if (!authored) throw TracedError(fmt::format("There is no scene named \"{}\"", name));
    return authored;
}

// Takes the newest scene first. The loop ends only because Unload takes the scene off the list at
// once.
void UnloadAllButPersistent() {
    while (Graph().All().size() > 1) Graph().Unload(*Graph().All().back());
}

// Searches depth first, so a match deep under the first object wins over a later sibling. An
// inactive object hides everything below it.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        if (object->name == name) return object;
        if (SceneObject* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

int CountTrees(const std::vector<SceneObject*>& objects) {
    int count = 0;
    for (const SceneObject* object : objects) count += 1 + CountTrees(object->Children());
    return count;
}

}  // namespace

Ref<Scene> Active() { return Graph().active ? Graph().active : Graph().All().back().get(); }

void SetActive(Ref<Scene> scene) { Graph().active = scene; }

std::vector<Ref<Scene>> Loaded() {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : Graph().All()) loaded.emplace_back(scene.get());
    return loaded;
}

Ref<Scene> Create(std::string name) {
    // Pins the active scene, which would otherwise fall to the newest.
    if (Graph().All().size() > 1) SetActive(Active());
    return &Graph().CreateScene(std::move(name), Time::Elapsed());
}

void MoveToScene(Ref<SceneObject> object, Ref<Scene> scene) { SceneGraph::MoveToTop(*object, *scene); }

Ref<Scene> Load(const std::string& name, LoadSceneMode mode) {
    // Looked up before anything is unloaded, so an unknown name throws while the old scenes still
    // stand.
    const Ref<SceneObject> authored = SceneTemplate(name);
    if (mode == LoadSceneMode::Single) UnloadAllButPersistent();
    const Ref<Scene> scene = Create(name);
    // Made active before it is filled, so that objects created without a parent while it fills
    // land in this scene.
    if (mode == LoadSceneMode::Single) SetActive(scene);
    SceneGraph::Populate(*scene, *TemplateBuilder::Copy(*authored, Engine::Current().Types()));
    return scene;
}

Task<Ref<Scene>> LoadAsync(std::string name, LoadSceneMode mode) {
    co_await NextFrame();
    // Called only for its throw: a wrong name must fail before the old scenes are gone. Load looks
    // the template up again.
    SceneTemplate(name);
    if (mode == LoadSceneMode::Single) {
        // Freed before the new scene starts, so that nothing the old one owned still listens to the long-lived
        // services.
        UnloadAllButPersistent();
        Graph().ReleaseEnded();
    }
    co_return Load(name, mode);
}

Task<> UnloadAsync(Ref<Scene> scene) {
    co_await NextFrame();
    // Checked after the wait, so a reference that is empty by then does nothing.
    if (scene) Graph().Unload(*scene);
}

Ref<SceneObject> FindObject(std::string_view name) {
    for (const auto& scene : Graph().All())
        if (SceneObject* found = FindActive(scene->Roots(), name)) return found;
    return {};
}

int ObjectCount() {
    int count = 0;
    for (const auto& scene : Graph().All()) count += CountTrees(scene->Roots());
    return count;
}

}  // namespace Velmora::Scenes
