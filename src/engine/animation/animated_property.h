// A property of a live object that clips can drive, read and written as four floats.
#pragma once

#include "base/fields.h"
#include "engine/animation/animation_track.h"

namespace Velmora {

class Behaviour;
class SceneObject;

class AnimatedProperty {
public:
    AnimatedProperty(SceneObject& root, const PropertyPath& path);

    /// False when the target was not found or is gone; it must then be neither read nor written.
    bool Exists() const { return target.GetObject() != nullptr; }
    /// True for what has no values between its keys.
    bool IsStepped() const { return kind == PropertyPath::Kind::Active || fieldKind == FieldKind::Bool; }
    Vec4 Read() const;
    void Write(Vec4 value) const;
    /// Angles go the shorter way round, and what is stepped changes at once.
    Vec4 Blend(Vec4 from, Vec4 to, float progress) const;

private:
    void BindField(const SceneObject& object, const PropertyPath& path);
    SceneObject& TargetObject() const;

    PropertyPath::Kind kind;
    /// The object, or the behaviour that holds the field.
    AnyRef target;
    FieldKind fieldKind = FieldKind::Float;
    void* address = nullptr;
};

}  // namespace Velmora
