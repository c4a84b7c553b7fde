/*
 * Turns a collider's local settings into its shape in the world, and tells the physics module's
 * space when that shape may have changed. `WorldShape` takes the pose from the object and leaves
 * the dimensions to the type's `Measure`.
 */
#include "engine/physics/collider.h"

#include "base/fields.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"

namespace Velmora {

void Collider::Describe(Fields& fields) { fields("center", center)("isTrigger", isTrigger); }

ColliderShape Collider::WorldShape() const {
    ColliderShape shape{.center = Self().TransformPoint(center), .axes = glm::mat3_cast(Self().Rotation())};
    // Mirrored objects have negative scales, which would turn the half sizes inside out.
    Measure(shape, glm::abs(Self().WorldScale()));
    return shape;
}

ColliderBounds Collider::Bounds() const { return WorldShape().Bounds(); }

Ref<Rigidbody> Collider::AttachedBody() const { return Self().GetInParent<Rigidbody>(); }

void Collider::MarkChanged() {
    // A disabled collider must not enter the space. What changed meanwhile is read once
    // `OnEnabled` marks it.
    if (IsActiveAndEnabled()) Engine::Get<PhysicsModule>().space.MarkChanged(*this);
}

void Collider::MarkBodyChanged() {
    isBodyKnown = false;
    MarkChanged();
}

void Collider::OnDisabled() { Engine::Get<PhysicsModule>().space.Remove(*this); }

void BoxCollider::Describe(Fields& fields) {
    fields("size", size);
    Collider::Describe(fields);
}

void BoxCollider::Measure(ColliderShape& shape, Vec3 scale) const { shape.halfCore = glm::abs(size) * scale / 2.0f; }

void SphereCollider::Describe(Fields& fields) {
    fields("radius", radius);
    Collider::Describe(fields);
}

void SphereCollider::Measure(ColliderShape& shape, Vec3 scale) const {
    shape.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Describe(Fields& fields) {
    fields("radius", radius)("height", height);
    Collider::Describe(fields);
}

void CapsuleCollider::Measure(ColliderShape& shape, Vec3 scale) const {
    shape.radius = std::abs(radius) * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 leave a half core of 0.5. A capsule shorter than its caps becomes a
    // sphere.
    shape.halfCore.y = std::max(height * scale.y / 2 - shape.radius, 0.0f);
}

}  // namespace Velmora
