/*
 * Splits a body's step motion into shown and unshown parts. Show moves the object by what has
 * newly become visible, and BeginStep adds the remainder before the next step. Both first compare
 * the pose with the one Shift recorded, so outside writes are noticed.
 */
#include "engine/physics/rigidbody.h"

#include <utility>

#include "base/fields.h"
#include "engine/physics/physics_module.h"
#include "engine/time.h"

namespace Velmora {

void Rigidbody::Describe(Fields& fields) {
    fields("isKinematic", isKinematic)("useGravity", useGravity)("mass", mass)("constraints", constraints);
}

void Rigidbody::AddTorque(Vec3 torque) {
    // Every body turns as a unit cube would.
    if (IsSimulated() && mass > 0) angularVelocity += torque * (6 / mass * Time::fixedDeltaTime);
}

void Rigidbody::OnCreated() {
    for (Ref<Collider> collider : Self().GetAllInChildren<Collider>()) collider->MarkBodyChanged();
}

void Rigidbody::OnEnabled() {
    ForgetMotion();
    if (!std::exchange(isListed, true)) Engine::Get<PhysicsModule>().Add(this);
}

void Rigidbody::ForgetMotion() { stepMotion = unshownMotion = Vec3{0}; }

void Rigidbody::NoticeOutsideMoves() {
    // A changed local position drops the pending motion; a parent's move alone changes only the
    // world position and keeps it.
    if (Self().LocalPosition() != leftAtLocal) ForgetMotion();
    if (Self().Position() != leftAtWorld) wasCarried = true;
}

void Rigidbody::Shift(Vec3 offset) {
    if (offset != Vec3{0}) Self().SetPosition(Self().Position() + offset);
    leftAtLocal = Self().LocalPosition();
    leftAtWorld = Self().Position();
}

void Rigidbody::BeginStep() {
    NoticeOutsideMoves();
    Shift(unshownMotion);
    ForgetMotion();
}

void Rigidbody::Turn() {
    if (IsLocked(BodyConstraints::Tilt)) angularVelocity = {0, angularVelocity.y, 0};
    const float degrees = Length(angularVelocity) * Time::fixedDeltaTime * radiansToDegrees;
    if (degrees > 0.001f) Self().SetRotation(AngleAxis(degrees, Normalized(angularVelocity)) * Self().Rotation());
}

void Rigidbody::Show(float stepProgress) {
    NoticeOutsideMoves();
    const Vec3 unshown = stepMotion * (1 - stepProgress);
    // With a step motion of 1 and 0.75 unshown, progress 0.75 leaves 0.25 and shifts by 0.5.
    Shift(std::exchange(unshownMotion, unshown) - unshown);
}

}  // namespace Velmora
