// Passes the contacts of its object's colliders on to systems, together with the entity that they concern. It filters
// nothing, and never drops a handler: a system that sets a pooled entity up twice is told twice.
#pragma once

#include "base/signal.h"
#include "engine/physics/collider.h"

namespace Velmora {

class Entity;

class ColliderTriggerListener final : public Behaviour, public ContactListener {
public:
    using Contact = Signal<void(Ref<Entity> owner, Ref<Collider> other)>;

    /// Set by the system that sets the entity up.
    Ref<Entity> owner;
    Contact onColliderEnter, onColliderExit, onTriggerEnter, onTriggerExit;

    void OnCollisionEnter(Ref<Collider> other) override { onColliderEnter(owner, other); }
    void OnCollisionExit(Ref<Collider> other) override { onColliderExit(owner, other); }
    void OnTriggerEnter(Ref<Collider> other) override { onTriggerEnter(owner, other); }
    void OnTriggerExit(Ref<Collider> other) override { onTriggerExit(owner, other); }
};

}  // namespace Velmora
