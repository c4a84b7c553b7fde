// The loaded scenes. A scene is authored as a template whose children become its top objects.
#pragma once

#include <string>
#include <vector>

#include "base/task.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Scene final : public Object {
public:
    Scene(std::string name, double loadedAt) : name(std::move(name)), loadedAt(loadedAt) {}

    const std::string& Name() const { return name; }
    /// Scaled seconds since the start, when the scene was made.
    double LoadedAt() const { return loadedAt; }
    const std::vector<SceneObject*>& Roots() const { return roots; }

private:
    friend SceneObject;
    friend class SceneGraph;

    std::string name;
    double loadedAt;
    std::vector<SceneObject*> roots;  // owned
};

enum class LoadSceneMode { Single, Additive };

namespace Scenes {

/// Where new objects without a parent go.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
/// Every scene, the persistent one first.
std::vector<Ref<Scene>> Loaded();
/// A new empty scene beside the others.
Ref<Scene> Create(std::string name);
void MoveToScene(Ref<SceneObject> object, Ref<Scene> scene);

/// Builds a scene inside the call; throws when content has none of that name. A single load ends all other scenes but
/// the persistent one and becomes the active scene. Only for hosts and start-up: game code uses `LoadAsync`.
Ref<Scene> Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
/// The same in the next frame, outside the caller's stack.
Task<Ref<Scene>> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
Task<> UnloadAsync(Ref<Scene> scene);

/// The behaviours of a type on the active objects of all scenes. Walks every object, so not for each frame.
template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    for (Ref<Scene> scene : Loaded())
        for (SceneObject* root : scene->Roots())
            if (includeInactive || root->IsActiveSelf())
                for (Ref<T> behaviour : root->GetAllInChildren<T>(includeInactive)) found.push_back(behaviour);
    return found;
}

template <class T>
Ref<T> FindFirst(bool includeInactive = false) {
    const std::vector<Ref<T>> found = FindAll<T>(includeInactive);
    return found.empty() ? Ref<T>{} : found.front();
}

/// The first active object of that name in any scene.
Ref<SceneObject> FindObject(std::string_view name);
/// Live objects in all scenes, active or not.
int ObjectCount();

}  // namespace Scenes
}  // namespace Velmora
