// Authored data with a name. An asset is loaded once, compares by identity and may carry run-time state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace Velmora {

class SceneObject;

class Asset : public Object {
public:
    /// The name that content refers to it by. Assets of unrelated types may share one.
    std::string assetName;

    /// Runs once all content is read and linked, in no particular order and without an engine. What it throws is
    /// reported as a mistake in this asset.
    virtual void OnLoaded() {}
};

/// An asset that is a file of its own and is named after it: an .svg file is a `Sprite`, a .map file a `CharacterMap`.
class FileAsset : public Asset {
public:
    std::string text;
};

/// The running engine's content.
namespace Assets {

std::vector<Asset*> Named(std::string_view name);
const std::vector<Asset*>& All();

/// Null when there is none of that name and type.
template <class T>
Ref<T> Find(std::string_view name) {
    for (Asset* asset : Named(name))
        if (T* typed = dynamic_cast<T*>(asset)) return typed;
    return {};
}

template <class T>
std::vector<Ref<T>> AllOf() {
    std::vector<Ref<T>> found;
    for (Asset* asset : All())
        if (T* typed = dynamic_cast<T*>(asset)) found.emplace_back(typed);
    return found;
}

Ref<SceneObject> FindTemplate(std::string_view name);

}  // namespace Assets
}  // namespace Velmora
