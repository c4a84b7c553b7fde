/*
 * Builds trees of objects outside any scene and copies them, either for a scene load or for
 * Instantiate. A copy takes two passes: the first makes every object and behaviour and notes which
 * original each came from, the second fills in the behaviours' fields and uses those notes to
 * redirect references. Instantiate then places the copy under a parent or in the active scene, and
 * wakes it last.
 */
#include "engine/scene/template_builder.h"

#include <unordered_map>

#include "base/fields.h"
#include "base/type_registry.h"
#include "engine/engine.h"
#include "engine/scene/scene_graph.h"

namespace Velmora {
namespace {

// Serves one copy only, since its notes tie each original to a single counterpart. CopyStructure
// has to finish for the whole tree before CopyAllFields starts.
class Cloner {
public:
    explicit Cloner(const TypeRegistry& types) : types(types) {}

    void CopyStructure(const SceneObject& original, SceneObject& copy) {
        copies[&original] = &copy;
        // The name is not copied here, because NewRoot and NewChild have already set it.
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (const auto& behaviour : original.Behaviours()) {
            // Make gives a plain Object, so the cast relies on the registry returning the same
            // type as the behaviour it was asked about.
            std::unique_ptr<Behaviour> made(static_cast<Behaviour*>(types.Of(*behaviour).Make().release()));
            made->SetEnabled(behaviour->IsEnabled());
            copies[behaviour.get()] = made.get();
            behaviours.emplace_back(behaviour.get(), &copy.Attach(std::move(made)));
        }
        for (const SceneObject* child : original.Children())
            CopyStructure(*child, TemplateBuilder::NewChild(copy, child->name));
    }

    void CopyAllFields() {
        // Left until the whole tree exists. If a field on the first child refers to the second
        // child, a single pass would not find the second child's copy yet and would leave the
        // reference on the original.
        for (const auto& [original, copy] : behaviours) CopyFields(Fields::Of(*original), Fields::Of(*copy));
    }

private:
    void CopyFields(const std::vector<Field>& from, const std::vector<Field>& to) {
        // Fields are paired by position, which works because both lists come from objects of the
        // same type. A shorter target list throws from at().
        for (size_t index = 0; index < from.size(); ++index) CopyField(from[index], to.at(index));
    }

    template <class T>
    static void Assign(const Field& from, const Field& to) {
        to.As<T>() = from.As<T>();
    }

    void CopyField(const Field& from, const Field& to) {
        switch (from.type->kind) {
            case FieldKind::Bool: return Assign<bool>(from, to);
            case FieldKind::Int: return Assign<int>(from, to);
            // The enum's own type is not known here, so its bytes are copied; this needs enums the
            // size of an int.
            case FieldKind::Enum: std::memcpy(to.address, from.address, sizeof(int)); return;
            case FieldKind::Int64: return Assign<int64_t>(from, to);
            case FieldKind::Float: return Assign<float>(from, to);
            case FieldKind::Double: return Assign<double>(from, to);
            case FieldKind::String: return Assign<std::string>(from, to);
            case FieldKind::Vec2: return Assign<Vec2>(from, to);
            case FieldKind::Vec3: return Assign<Vec3>(from, to);
            case FieldKind::Vec2Int: return Assign<Vec2Int>(from, to);
            case FieldKind::Color: return Assign<Color>(from, to);
            // A reference to something outside the copied tree, or to nothing, is kept as it is.
            case FieldKind::Ref: to.As<AnyRef>() = Remapped(from.As<AnyRef>()); return;
            case FieldKind::Owned: to.As<AnyOwned>().object = CopyOwned(from.As<AnyOwned>().object.get()); return;
            case FieldKind::Record: return CopyFields(from.Members(), to.Members());
            case FieldKind::List:
            case FieldKind::Named:
            case FieldKind::Optional: return CopyElements(from, to);
        }
    }

    void CopyElements(const Field& from, const Field& to) {
        const size_t count = from.Size();
        // The target gets its full length first, so that At(index) has an element to write into;
        // whatever it held by default is replaced.
        to.Reset(count);
        for (size_t index = 0; index < count; ++index) {
            if (from.type->nameAt) to.type->nameAt(to.address, index) = from.type->nameAt(from.address, index);
            CopyField(from.At(index), to.At(index));
        }
    }

    AnyRef Remapped(AnyRef reference) const {
        const auto copy = copies.find(reference.GetObject());
        return copy == copies.end() ? reference : copy->second->Handle();
    }

    // Goes through the fields again, so nested owned objects are copied in depth and not shared
    // with the original. Null stays null.
    std::shared_ptr<Object> CopyOwned(Object* original) {
        if (!original) return nullptr;
        std::shared_ptr<Object> copy = types.Of(*original).Make();
        CopyFields(Fields::Of(*original), Fields::Of(*copy));
        return copy;
    }

    const TypeRegistry& types;
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Behaviour*, Behaviour*>> behaviours;
};

// Leaves the copy asleep, so that the caller can still change it before its behaviours start.
SceneObject& PlaceCopy(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return SceneGraph::Adopt(TemplateBuilder::Copy(*original, Engine::Current().Types()), parent.Get(),
                             Scenes::Active().Get());
}

}  // namespace

std::unique_ptr<SceneObject> TemplateBuilder::NewRoot(std::string name) {
    std::unique_ptr<SceneObject> root(new SceneObject);
    root->name = std::move(name);
    return root;
}

SceneObject& TemplateBuilder::NewChild(SceneObject& parent, std::string name) {
    return SceneGraph::Adopt(NewRoot(std::move(name)), &parent, nullptr);
}

std::unique_ptr<SceneObject> TemplateBuilder::Copy(const SceneObject& original, const TypeRegistry& types) {
    std::unique_ptr<SceneObject> copy = NewRoot(original.name);
    Cloner cloner(types);
    cloner.CopyStructure(original, *copy);
    cloner.CopyAllFields();
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    SceneObject& copy = PlaceCopy(original, parent);
    SceneGraph::Awaken(copy);
    return &copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    SceneObject& copy = PlaceCopy(original, parent);
    // Set after the parent is known, since both values are in world space, and before Awaken, so
    // that behaviours start with the final pose.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    SceneGraph::Awaken(copy);
    return &copy;
}

}  // namespace Velmora
