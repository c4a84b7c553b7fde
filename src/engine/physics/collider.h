// The shapes that objects have for physics. A collider is solid or a trigger, follows its object's pose and scale, and
// belongs to the nearest `Rigidbody` at or above its object. Its tag and layer are its object's.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class Collider;
class Rigidbody;
struct ColliderShape;

/// For behaviours on a collider's object, or on its body's, that want its contacts. Both sides of a pair are told,
/// after the physics step. A pair with a trigger in it gives the trigger calls. A pair that ends because a collider
/// was disabled, deactivated or destroyed gives no exit. Colliders of one object or one body never meet.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    /// Solid contacts need a body that is not kinematic on at least one side.
    virtual void OnCollisionEnter(Ref<Collider> /*other*/) {}
    virtual void OnCollisionExit(Ref<Collider> /*other*/) {}
};

/// A box along the world's axes.
struct ColliderBounds {
    Vec3 center{0};
    /// Half the size.
    Vec3 extents{0};

    Vec3 Size() const { return extents * 2.0f; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
};

class Collider : public Behaviour {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger) { Change(isTrigger, trigger); }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 localCenter) { Change(center, localCenter); }
    /// Right at any time, also while the collider is disabled.
    ColliderBounds Bounds() const;
    Ref<Rigidbody> AttachedBody() const;
    bool CompareTag(std::string_view tag) const { return Self().tag == tag; }

    void Describe(Fields& fields) override;

protected:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        MarkChanged();
    }
    void OnEnabled() override { MarkBodyChanged(); }
    void OnDisabled() override;
    void OnParentChanged() override { MarkBodyChanged(); }

private:
    friend class ColliderSpace;
    friend Rigidbody;

    /// Gives `shape` its dimensions at a world scale that has no negative axis.
    virtual void Measure(ColliderShape& shape, Vec3 scale) const = 0;
    ColliderShape WorldShape() const;
    void OnPoseChanged() override { MarkChanged(); }
    void MarkChanged();
    void MarkBodyChanged();

    Vec3 center{0};
    bool isTrigger = false;
    bool isBodyKnown = false;
    int entry = -1;
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 localSize) { Change(size, localSize); }
    void Describe(Fields& fields) override;

private:
    void Measure(ColliderShape& shape, Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float localRadius) { Change(radius, localRadius); }
    void Describe(Fields& fields) override;

private:
    void Measure(ColliderShape& shape, Vec3 scale) const override;

    float radius = 0.5f;
};

/// Stands along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float localRadius) { Change(radius, localRadius); }
    float Height() const { return height; }
    void SetHeight(float localHeight) { Change(height, localHeight); }
    void Describe(Fields& fields) override;

private:
    void Measure(ColliderShape& shape, Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

}  // namespace Velmora
