// Helpers for the tree of scene objects: clearing children, and finding objects and behaviours among relatives.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora::ComponentUtility {

/// At the end of the frame.
void DestroyChildren(Ref<Transform> parent);
void DestroyImmediateChildren(Ref<Transform> parent);
/// Counts the children's own flags, whatever the state of `parent`.
int GetActiveChildrenCount(Ref<Transform> parent);

/// An object of that name in any scene, active or not.
Ref<SceneObject> Find(std::string_view goName);
/// Looks at all of an object's children before it looks below the first of them.
Ref<Transform> FindDescendant(Ref<Transform> root, std::string_view targetName);
bool TryFindDescendant(Ref<Transform> root, std::string_view targetName, Ref<Transform>& foundTarget);

/// On the object, else above it, else below it.
template <class T>
Ref<T> GetComponentInFamily(Ref<SceneObject> object) {
    const Ref<T> above = object->GetInParent<T>();
    return above ? above : object->GetInChildren<T>();
}

/// Those on the object, then those above it, then those below it.
template <class T>
std::vector<Ref<T>> GetComponentsInFamily(Ref<SceneObject> object) {
    std::vector<Ref<T>> found;
    for (Ref<SceneObject> above = object; above; above = above->Parent())
        for (Ref<T> behaviour : above->GetAll<T>()) found.push_back(behaviour);
    for (Ref<T> behaviour : object->GetAllInChildren<T>())
        if (behaviour->GetSceneObject() != object) found.push_back(behaviour);
    return found;
}

template <class T>
bool TryGetComponentInChildren(Ref<SceneObject> object, bool includeInactive, Ref<T>& targetComponent) {
    targetComponent = object->GetInChildren<T>(includeInactive);
    return static_cast<bool>(targetComponent);
}

template <class T>
bool TryGetComponentInFamily(Ref<SceneObject> object, Ref<T>& targetComponent) {
    targetComponent = GetComponentInFamily<T>(object);
    return static_cast<bool>(targetComponent);
}

/// Clones `original` when there is one.
template <class T>
bool TryInstantiate(Ref<T> original, Ref<T>& instantiatedObject, Ref<Transform> parent = {}) {
    instantiatedObject = original ? Instantiate(original, parent) : nullptr;
    return static_cast<bool>(instantiatedObject);
}

}  // namespace Velmora::ComponentUtility
