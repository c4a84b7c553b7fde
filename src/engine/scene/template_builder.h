// Makes trees that belong to no scene yet: templates as content is read, and copies on their way into a scene.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"

namespace Velmora {

class TypeRegistry;

class TemplateBuilder {
public:
    static std::unique_ptr<SceneObject> NewRoot(std::string name);
    static SceneObject& NewChild(SceneObject& parent, std::string name);
    /// Copies the listed fields, with references into the original turned to the copy.
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original, const TypeRegistry& types);
};

}  // namespace Velmora
