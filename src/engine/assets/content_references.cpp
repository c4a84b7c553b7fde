// Finds what a reference in content names: an asset, a template, or an object of the same template.
#include <fmt/core.h>

#include "engine/assets/content_loader.h"
#include "engine/scene/behaviour.h"

namespace Velmora {
namespace {

/// The object itself or one of its behaviours, whichever is of the type.
Object* PartOfType(SceneObject* object, const RegisteredType& type) {
    // Null comes back as null, so callers can pass on a lookup that found nothing.
    if (!object || type.isInstance(*object)) return object;
    // The first behaviour of the type wins, so several on one object still count as one match.
    for (const auto& behaviour : object->Behaviours())
        if (type.isInstance(*behaviour)) return behaviour.get();
    return nullptr;
}

/// The matches of the shallowest level below `top` that has any.
std::vector<Object*> ShallowestMatches(SceneObject& top, std::string_view path, const RegisteredType& type) {
    std::vector<Object*> matches;
    // A level is searched to its end before the loop stops. Two matches on it are both returned
    // and make the name ambiguous, while a match further down never competes with them.
    for (std::vector<SceneObject*> level{&top}; !level.empty() && matches.empty();) {
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            if (Object* match = PartOfType(object->Find(path).Get(), type)) matches.push_back(match);
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        }
        level = std::move(below);
    }
    return matches;
}

// A path with a leading dot is looked up from `scope` alone. Any other path climbs from there,
// parent by parent, until a subtree has a match, so a near object hides a far one. A null scope
// gives no matches.
std::vector<Object*> NearestMatches(SceneObject* scope, std::string_view path, const RegisteredType& type) {
    std::vector<Object*> matches;
    if (scope && path.starts_with('.')) {
        if (Object* match = PartOfType(scope->Find(path).Get(), type)) matches.push_back(match);
        return matches;
    }
    for (; scope && matches.empty(); scope = scope->Parent().Get()) matches = ShallowestMatches(*scope, path, type);
    return matches;
}

}  // namespace

// A text is a name to look up. Anything else becomes a new asset with an empty name, of the
// field's own type unless "type" names another.
Object* ContentLoader::Resolve(TypeId targetId, const ContentJson& json, const Place& place) {
    const RegisteredType* target = content.types.Find(targetId);
    if (!target) {
        Report(place, fmt::format("the field's type {} is not registered", targetId->name));
        return nullptr;
    }
    if (json.is_string()) return ResolveName(*target, json.get<std::string>(), place);

    const std::string type = TextMember(json, "type");
    Asset* asset = AddAsset(type.empty() ? target->name : type, "", place);
    if (!asset) return nullptr;
    if (!target->isInstance(*asset)) {
        Report(place, fmt::format("\"{}\" is no {}", type, target->name));
        return nullptr;
    }
    // Only queued here: `json` is kept by pointer and must outlive the reading of the queue. The
    // scope is left null, and a deque keeps references to its earlier entries valid when one is
    // added.
    authored.push_back({asset, &json, place.Text()});
    return asset;
}

// Objects are searched only when no asset of the type has the name, so an asset hides an object
// named alike. Anything but exactly one match is a mistake and yields null.
Object* ContentLoader::ResolveName(const RegisteredType& target, const std::string& name, const Place& place) {
    std::vector<Object*> matches;
    if (name.starts_with('@')) {
        if (Object* match = PartOfType(content.FindTemplate(name.substr(1)).Get(), target)) matches.push_back(match);
    } else {
        for (Asset* asset : content.Named(name))
            if (target.isInstance(*asset)) matches.push_back(asset);
        if (matches.empty()) matches = NearestMatches(place.scope, name, target);
    }
    if (matches.size() == 1) {
        if (const auto* asset = dynamic_cast<const Asset*>(matches.front())) content.referenced.insert(asset);
        return matches.front();
    }
    Report(place, fmt::format("{} {} is named \"{}\"", matches.empty() ? "no" : "more than one", target.name, name));
    return nullptr;
}

}  // namespace Velmora
