/*
 * Resolves a property path to a live target once, in the constructor, and then moves values
 * between that target and a `Vec4`. Transform properties and the active flag go through the scene
 * object's methods; a behaviour's field is copied through a raw address. That address points into
 * the target, so callers ask `Exists` before each use.
 */
#include "engine/animation/animated_property.h"

#include <cstring>

#include "base/log.h"
#include "base/type_registry.h"
#include "engine/engine.h"
#include "engine/scene/behaviour.h"

namespace Velmora {
namespace {

using Kind = PropertyPath::Kind;

/// 0 for a kind that is not made of floats.
size_t FloatCount(FieldKind kind) {
    switch (kind) {
        case FieldKind::Float: return 1;
        case FieldKind::Vec2: return 2;
        case FieldKind::Vec3: return 3;
        case FieldKind::Color: return 4;
        default: return 0;
    }
}

/// A path may begin at any depth below the root.
Ref<SceneObject> FindTarget(SceneObject& root, std::string_view path) {
    if (path.empty()) return &root;
    // The exact path from the root wins. Otherwise only the first piece is searched for at any
    // depth and the rest must lie straight below it: "arm/hand" finds some "arm", then its "hand".
    // A second "arm" elsewhere is not tried.
    if (const Ref<SceneObject> direct = root.Find(path)) return direct;
    const size_t slash = path.find('/');
    const Ref<SceneObject> first = root.FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& root, const PropertyPath& path) : kind(path.kind) {
    const Ref<SceneObject> object = FindTarget(root, path.object);
    if (kind != Kind::Field)
        target = object;
    else if (object)
        BindField(*object, path);
}

void AnimatedProperty::BindField(const SceneObject& object, const PropertyPath& path) {
    const RegisteredType* type = Engine::Current().Types().Find(path.behaviour);
    if (!type) return Log::Warning("A clip on {} drives {}, which is no type", object.Path(), path.behaviour);

    for (const std::unique_ptr<Behaviour>& behaviour : object.Behaviours()) {
        // The first behaviour of the type decides; if it lacks the field, the warning below ends
        // the search. With no such behaviour the property stays unbound without a warning.
        if (!type->isInstance(*behaviour)) continue;
        for (Field field : Fields::Of(*behaviour)) {
            // An optional value can be driven once it is authored.
            if (field.type->kind == FieldKind::Optional && field.type->size(field.address) == 1) {
                // From here the field stands for the value inside the optional, so its kind and
                // address are those of the element.
                field.address = field.type->at(field.address, 0);
                field.type = field.type->element();
            }
            const FieldKind found = field.type->kind;
            if (field.name != path.field || (found != FieldKind::Bool && FloatCount(found) == 0)) continue;
            // Set together with the address, so that the handle tells when the behaviour holding
            // that memory is gone.
            target = behaviour->Handle();
            fieldKind = found;
            address = field.address;
            return;
        }
        return Log::Warning("A clip on {} cannot drive {}.{}", object.Path(), path.behaviour, path.field);
    }
}

SceneObject& AnimatedProperty::TargetObject() const { return static_cast<SceneObject&>(*target.GetObject()); }

Vec4 AnimatedProperty::Read() const {
    switch (kind) {
        case Kind::Position: return {TargetObject().LocalPosition(), 0};
        // Brings each angle into -180 up to but not including 180: 350 becomes 530, then 170 after
        // the modulo, then -10.
        case Kind::Rotation: return Vec4{glm::mod(TargetObject().LocalEulerAngles() + 180.0f, 360.0f) - 180.0f, 0};
        case Kind::Scale: return {TargetObject().LocalScale(), 0};
        case Kind::Active: return Vec4{TargetObject().IsActiveSelf() ? 1.0f : 0.0f};
        case Kind::Field: break;
    }
    if (fieldKind == FieldKind::Bool) return Vec4{*static_cast<bool*>(address) ? 1.0f : 0.0f};
    Vec4 value{0};
    // Copies only as many floats as the field has; the other components stay 0.
    std::memcpy(&value.x, address, FloatCount(fieldKind) * sizeof(float));
    return value;
}

void AnimatedProperty::Write(Vec4 value) const {
    switch (kind) {
        case Kind::Position: return TargetObject().SetLocalPosition(Vec3{value});
        case Kind::Rotation: return TargetObject().SetLocalEulerAngles(Vec3{value});
        case Kind::Scale: return TargetObject().SetLocalScale(Vec3{value});
        // Flags travel as 0 or 1, and anything above one half counts as on.
        case Kind::Active: return TargetObject().SetActive(value.x > 0.5f);
        case Kind::Field: break;
    }
    if (fieldKind == FieldKind::Bool)
        *static_cast<bool*>(address) = value.x > 0.5f;
    else
        std::memcpy(address, &value.x, FloatCount(fieldKind) * sizeof(float));
}

Vec4 AnimatedProperty::Blend(Vec4 from, Vec4 to, float progress) const {
    if (IsStepped()) return to;
    // Shifts the start by whole turns until it is at most half a turn from the end. From 170 to
    // -170 the difference is -340, which rounds to -1 turn, so the start becomes -190 and the
    // blend covers 20 degrees instead of 340.
    if (kind == Kind::Rotation) from += glm::round((to - from) / 360.0f) * 360.0f;
    return LerpUnclamped(from, to, progress);
}

}  // namespace Velmora
