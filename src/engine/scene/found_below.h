// What a search below an object finds, kept while the tree below it stays the same: a character's rig and what he
// carries hold a hundred objects, and a walk over them all in every frame costs more than anything else he does.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Velmora {

template <class T>
class FoundBelow {
public:
    /// As `GetAllInChildren`: the behaviours of `root` and of the active objects below it. One that has ended since the
    /// search, in a frame that is still destroying it, is null.
    const std::vector<Ref<T>>& Of(const SceneObject& root) {
        if (&root != searched.Get() || root.TreeSerial() != serial) {
            found = root.GetAllInChildren<T>();
            searched = const_cast<SceneObject*>(&root);
            serial = root.TreeSerial();
        }
        return found;
    }

private:
    Ref<SceneObject> searched;
    uint64_t serial = 0;
    std::vector<Ref<T>> found;
};

}  // namespace Velmora
