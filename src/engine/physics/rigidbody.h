// Moves its object by a velocity in fixed steps, and keeps its solid colliders out of other solid ones. Between steps
// the object is shown part of the way. Writing the object's pose, or moving its parent, moves the body.
// An object that never moves needs no body. The defaults are a character's: locked in height and tilt, so it needs no
// ground to stand on.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

enum class BodyConstraints {
    None = 0,
    /// Position y.
    Height = 1,
    /// Rotation about x and z.
    Tilt = 2,
    HeightAndTilt = 3,
};
constexpr const char* NamesOf(BodyConstraints) { return "None Height Tilt HeightAndTilt"; }

class Rigidbody : public Behaviour {
public:
    Vec3 velocity{0};
    /// Radians a second about each world axis.
    Vec3 angularVelocity{0};
    /// A kinematic body ignores its velocities and is never pushed.
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    BodyConstraints constraints = BodyConstraints::HeightAndTilt;
    /// Set by a navigation agent that owns the position. Such a body neither moves, pushes nor is pushed.
    bool isSteered = false;

    /// Acts for one fixed step.
    void AddTorque(Vec3 torque);

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnParentChanged() override { ForgetMotion(); }

private:
    friend class BodyMover;
    friend class PhysicsModule;

    bool IsSimulated() const { return !isKinematic && !isSteered; }
    bool IsLocked(BodyConstraints lock) const { return static_cast<int>(constraints) & static_cast<int>(lock); }
    void ForgetMotion();
    void NoticeOutsideMoves();
    void Shift(Vec3 offset);
    void BeginStep();
    void Turn();
    void Show(float stepProgress);

    /// How far the last step took the body, and how much of that is not shown yet.
    Vec3 stepMotion{0};
    Vec3 unshownMotion{0};
    /// Where the body last left its object, which tells its own moves from those of others.
    Vec3 leftAtLocal{0};
    Vec3 leftAtWorld{0};
    bool wasCarried = false;
    bool isListed = false;
};

}  // namespace Velmora
