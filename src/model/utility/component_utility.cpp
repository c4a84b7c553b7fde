/*
 * Clears the children of an object and searches the tree by name. Both searches share one
 * recursive helper, started from the roots of each loaded scene or from the children of a given
 * object.
 */
#include "model/utility/component_utility.h"

#include "engine/scene/scenes.h"

namespace Velmora::ComponentUtility {
namespace {

// Returns a copy, so that the loops below do not walk the parent's own list while its children are
// being destroyed.
std::vector<Ref<SceneObject>> ChildrenLastFirst(Ref<Transform> parent) {
    return {parent->Children().rbegin(), parent->Children().rend()};
}

Ref<SceneObject> FindAmong(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects)
        if (object->name == name) return object;
    // Goes to the bottom of one object before it tries the next. With children B and C, a match at
    // B/D/X is found before one at C/X.
    for (SceneObject* object : objects)
        if (Ref<SceneObject> found = FindAmong(object->Children(), name)) return found;
    return {};
}

}  // namespace

void DestroyChildren(Ref<Transform> parent) {
    for (Ref<SceneObject> child : ChildrenLastFirst(parent)) Destroy(child);
}

void DestroyImmediateChildren(Ref<Transform> parent) {
    for (Ref<SceneObject> child : ChildrenLastFirst(parent)) DestroyImmediate(child);
}

int GetActiveChildrenCount(Ref<Transform> parent) {
    return static_cast<int>(std::ranges::count_if(parent->Children(), &SceneObject::IsActiveSelf));
}

Ref<SceneObject> Find(std::string_view goName) {
    for (Ref<Scene> scene : Scenes::Loaded())
        if (Ref<SceneObject> found = FindAmong(scene->Roots(), goName)) return found;
    return {};
}

Ref<Transform> FindDescendant(Ref<Transform> root, std::string_view targetName) {
    // The root itself is not tested, even if its name matches.
    return FindAmong(root->Children(), targetName);
}

bool TryFindDescendant(Ref<Transform> root, std::string_view targetName, Ref<Transform>& foundTarget) {
    // Overwrites `foundTarget` on failure too, with an empty reference.
    foundTarget = FindDescendant(root, targetName);
    return static_cast<bool>(foundTarget);
}

}  // namespace Velmora::ComponentUtility
